/*
 * Turns the JSON text of a configuration into a Configuration and refuses what it does not
 * understand. Load reads the file and hands its text to Parse, which looks up each key in one
 * table and lets the type of the member found there decide which JSON is accepted. The form of
 * hosts and of the bridge URL is checked after the keys are read, and whether named files open is
 * checked in Load alone. Failures leave as exceptions with a short reason, to which Load adds the
 * path.
 */
#include "services/configuration/configuration.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "services/wallet/bridge_url.h"

namespace vestiq {
namespace {

using Texts = std::vector<std::string>;
using Member = std::variant<std::string Configuration::*, Texts Configuration::*, std::optional<Texts> Configuration::*,
                            bool Configuration::*>;

// A new setting needs a line here as well as its member, since ReadKey refuses a key that is not
// listed.
const std::map<std::string, Member> kKeys = {
    {"gameDataHost", &Configuration::gameDataHost},
    {"partnerHost", &Configuration::partnerHost},
    {"partnerApiKey", &Configuration::partnerApiKey},
    {"remoteConfigUrl", &Configuration::remoteConfigUrl},
    {"analyticsUrl", &Configuration::analyticsUrl},
    {"rpcUrls", &Configuration::rpcUrls},
    {"nftContract", &Configuration::nftContract},
    {"nftAbi", &Configuration::nftAbi},
    {"walletBridge", &Configuration::walletBridge},
    {"walletRegistry", &Configuration::walletRegistry},
    {"urlOpener", &Configuration::urlOpener},
    {"installedApps", &Configuration::installedApps},
    {"caFile", &Configuration::caFile},
    {"verbose", &Configuration::verbose},
};

template <class T>
void Read(const nlohmann::json& value, T& member) {
    value.get_to(member);
}

// An empty array still sets the optional, so [] means that no application is installed, while a
// missing key leaves the question to the desktop.
void Read(const nlohmann::json& value, std::optional<Texts>& member) { member = value.get<Texts>(); }

void ReadKey(const std::string& key, const nlohmann::json& value, Configuration& configuration) {
    auto known = kKeys.find(key);
    // Dumping the key as JSON quotes and escapes it, so a line break inside it cannot split the
    // message.
    if (known == kKeys.end()) throw std::runtime_error("unknown key " + nlohmann::json(key).dump());
    try {
        // For "verbose" the visitor gets a pointer to a bool member, so true is read, while the
        // text "yes" raises the type_error caught below.
        std::visit([&](auto member) { Read(value, configuration.*member); }, known->second);
    } catch (const nlohmann::json::type_error&) {
        throw std::runtime_error(fmt::format("\"{}\" holds the wrong kind of value", key));
    }
}

void CheckHost(std::string_view key, const std::string& host) {
    if (host.find_first_of("/?#@ ") == std::string::npos) return;
    throw std::runtime_error(fmt::format("\"{}\" must be a host or host:port", key));
}

// The wallet session talks to its bridge only over TLS, so any other URL is refused now rather than on connecting.
void CheckBridge(std::string_view key, const std::string& url) {
    if (url.find_first_not_of(' ') == std::string::npos || BridgeUrl::Parse(url)) return;
    throw std::runtime_error(
        fmt::format("\"{}\" must be an https or wss URL, not {}", key, nlohmann::json(url).dump()));
}

}  // namespace

Configuration Configuration::Parse(std::string_view json) {
    // The false turns exceptions off, so broken JSON gives a discarded value, which fails the next
    // check just as an array does.
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    Configuration configuration;
    for (const auto& [key, value] : document.items()) ReadKey(key, value, configuration);
    CheckHost("gameDataHost", configuration.gameDataHost);
    CheckHost("partnerHost", configuration.partnerHost);
    CheckBridge("walletBridge", configuration.walletBridge);
    return configuration;
}

Configuration Configuration::Load(const std::string& path) {
    try {
        std::ifstream file(path);
        // On Linux a directory can be opened as a stream, so testing the stream alone would not
        // catch one.
        if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        Configuration configuration = Parse(text.str());
        // A relative path is resolved against the working directory, not against the folder of the
        // configuration file.
        for (const std::string& named : {configuration.caFile, configuration.nftAbi}) {
            if (!named.empty() && !std::ifstream(named)) throw std::runtime_error("cannot read " + named);
        }
        return configuration;
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("configuration {}: {}", path, failure.what()));
    }
}

}  // namespace vestiq
