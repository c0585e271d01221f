#pragma once

#include <filesystem>
#include <functional>

#include "engine/math/vectors.h"
#include "services/configuration/configuration.h"

namespace CLI {
class App;
}

namespace vestiq {

// What both programs are told on the command line.
struct Options {
    std::filesystem::path data;
    Configuration configuration;
    Size size{540, 960};
};

// All of a main(): reads the flags, those of `addFlags` too, and the configuration, and calls `run`. A failure is one
// line on standard error, and the exit status is 2 for bad flags or configuration and 1 for anything else.
int RunProgram(int argc, char** argv, const char* description, const std::function<void(CLI::App&)>& addFlags,
               const std::function<void(const Options&)>& run);

}  // namespace vestiq
