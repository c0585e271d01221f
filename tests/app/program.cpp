/*
 * Starts the game's programs as child processes kept off the developer's desktop, talks to the
 * driver in JSON and prepares stored games. Confined wraps a command in a shell and env, Program
 * starts it, and Ask trades one line written for one line read; Where and Picture are built on
 * Ask. The programs of one test share a home folder, so what one stores the next can find.
 */
#include "app/program.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "services/settings/sqlite_settings.h"

namespace vestiq {
namespace {

using namespace std::chrono_literals;

Words Confined(const ScratchFolder& home, const std::string& log, const Words& command) {
    // The word after the script becomes $0, here the log, and the rest become "$@". With exec the
    // command replaces the shell, so the exit status is the command's own.
    Words words = {"sh", "-c", R"(exec "$@" 2>"$0")", log, "env"};
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        words.push_back(fmt::format("--unset={}", name));
    }
    // This follows the --unset options, so NAME=VALUE words at the head of the command still reach
    // env and can set again what was unset.
    words.push_back("HOME=" + home.Path().string());
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

}  // namespace

void WaitUntil(const std::function<bool()>& done, const std::string& what) {
    for (auto limit = std::chrono::steady_clock::now() + 100s; !done(); std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("waited in vain for " + what);
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, so a log can be polled before the shell
    // has created it.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The log's path is needed to start the process, so logs must stay declared before process.
Program::Program(const ScratchFolder& home, const Words& command) : process(Confined(home, logs / "log", command)) {}

void Program::WaitForLog(const std::string& text) const {
    WaitUntil([&] { return Log().find(text) != std::string::npos; }, "the log line \"" + text + '"');
}

Json Program::Ask(const std::string& command) {
    process.WriteLine(command);
    Json answer = Json::parse(process.ReadLine());
    EXPECT_TRUE(answer.at("ok") == true && answer.at("errors").empty() && answer.at("ms") >= 0) << answer;
    return answer;
}

std::string Program::Where(const std::string& path) {
    Json sight = Ask("see");
    for (const Json& target : sight.at("targets")) {
        // The first match wins, and get<int> below cuts fractions off: 12.7 becomes 12.
        if (!target.at("path").get<std::string>().ends_with(path)) continue;
        return fmt::format("{} {}", target.at("at")[0].get<int>(), target.at("at")[1].get<int>());
    }
    throw std::runtime_error("no target " + path + " in " + sight.dump());
}

Bitmap Program::Picture() {
    std::string file = logs / "a picture.png";
    Ask("shot " + file);
    return Bitmap::Decode(ReadFile(file), 4096).value();
}

ProgramTest::ProgramTest() { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1); }

Program ProgramTest::Drive(const Words& flags) const {
    Words command = {VESTIQ_DRIVER, "--size", "360x640"};
    command.insert(command.end(), flags.begin(), flags.end());
    return {home, command};
}

void ProgramTest::StoreGame(const std::function<void(Json&)>& change) const {
    // The temporary driver is destroyed at the end of this statement, before the database is
    // opened below. A named Program would still be alive while its settings are being written.
    Json state = Drive().Ask("state");
    for (Json& step : state.at("onboarding")) step["Complete"] = true;
    if (change) change(state.at("save"));
    SqliteSettings settings(data + "/settings.db");
    for (const char* key : {"save", "onboarding"}) settings.SetString(key, state.at(key).dump());
    settings.Flush();
}

Json ProgramTest::Stored(const std::string& key) const {
    return Json::parse(SqliteSettings(data + "/settings.db").GetString(key, "null"));
}

}  // namespace vestiq
