/*
 * Turns the command line into Options and wraps a program's main in one error handler. RunProgram
 * builds the flag parser, and ReadOptions sets the defaults and parses. A std::exception from
 * there, or from the program itself, ends as a line on standard error and an exit status.
 */
#include "app/options.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/window/end_signals.h"

namespace vestiq {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 4096;

// An empty variable counts as unset. Without XDG_DATA_HOME and with HOME=/home/me the data folder
// is /home/me/.local/share/vestiq; without HOME too, the path starts from the current folder.
fs::path UserFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) return fs::path(folder) / "vestiq";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "vestiq";
}

Size ParseSize(const std::string& text) {
    Size size;
    char cross = 0;
    std::istringstream in(text);
    // eof() refuses trailing text. "540x960" passes; "100x960" is read but fails below, as 100 is
    // under 120.
    bool read = in >> size.x >> cross >> size.y && cross == 'x' && in.eof();
    if (read && std::min(size.x, size.y) >= kShortestSide && std::max(size.x, size.y) <= kLongestSide) return size;
    throw std::runtime_error(fmt::format("--size wants WIDTHxHEIGHT, each from {} to {}", kShortestSide, kLongestSide));
}

// Nothing when the flags only asked for the help or the version.
std::optional<Options> ReadOptions(CLI::App& flags, int argc, char** argv) {
    std::string data = UserFolder("XDG_DATA_HOME", ".local/share");
    std::string config = UserFolder("XDG_CONFIG_HOME", ".config") / "config.json";
    std::string size = "540x960";
    // These defaults reach just the options added after this line, so not those of addFlags. With
    // TakeLast, the last value of a repeated flag wins.
    flags.option_defaults()->always_capture_default()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    flags.add_option("--data", data, "The folder that holds the save")->type_name("DIR");
    auto* named = flags.add_option("--config", config, "The configuration file")->type_name("FILE");
    flags.add_option("--size", size, "The size of the screen")->type_name("WxH");
    flags.set_version_flag("--version", "Vestiq " + Application().version);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        flags.exit(request);
        return std::nullopt;
    }
    std::error_code ignored;
    // A missing default file gives a plain Configuration, but a file named by the flag goes to
    // Load even if it does not exist.
    bool configured = named->count() > 0 || fs::exists(config, ignored);
    return Options{data, configured ? Configuration::Load(config) : Configuration(), ParseSize(size)};
}

}  // namespace

int RunProgram(int argc, char** argv, const char* description, const std::function<void(CLI::App&)>& addFlags,
               const std::function<void(const Options&)>& run) {
    int statusOnFailure = 2;
    try {
        CLI::App flags(description);
        if (addFlags) addFlags(flags);
        std::optional<Options> options = ReadOptions(flags, argc, argv);
        // The flags and the configuration have been read by now, so later failures exit with 1.
        statusOnFailure = 1;
        CatchEndSignals();
        if (options) run(*options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vestiq: {}\n", failure.what());
        return statusOnFailure;
    }
}

}  // namespace vestiq
