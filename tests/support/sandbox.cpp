/*
 * Starts the sandbox program, reads its greeting and exchanges one line of JSON for another with
 * each call.
 */
#include "support/sandbox.h"

#include "engine/core/services.h"
#include "services/configuration/configuration.h"
#include "services/http/curl_http.h"

namespace vestiq {
namespace {

std::vector<std::string> Command(const std::string& folder, const std::vector<std::string>& services) {
    std::vector<std::string> command = {"node", VESTIQ_SANDBOX_MAIN, "--quiet", "--dir", folder};
    command.insert(command.end(), services.begin(), services.end());
    return command;
}

}  // namespace

// Members are built in the order of their declaration: the folder must exist before the command
// names it, and the process before its greeting is read.
Sandbox::Sandbox(const std::vector<std::string>& services)
    : process(Command(folder.Path(), services)), greeting(Json::parse(process.ReadLine())) {}

void Sandbox::Attach() const {
    GetConfiguration() = Configuration::Load(ConfigFile());
    // Needs the configuration loaded above, which names the certificate file.
    Services::Provide<IHttp>(std::make_shared<CurlHttp>(GetConfiguration().caFile));
}

Sandbox::Json Sandbox::Exchange(const Json& call) {
    // dump() without an indent puts no line break in the text, so a call stays one line.
    process.WriteLine(call.dump());
    Json answer = Json::parse(process.ReadLine());
    if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
    return answer.at("result");
}

}  // namespace vestiq
