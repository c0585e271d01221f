/*
 * Reads commands from standard input, one a line, and prints the driver's answer to each until the
 * input ends, a command quits or the process is told to end. The flags fill in the seed and the
 * starting time before the driver is built from them.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "engine/window/end_signals.h"

namespace vestiq {
namespace {

struct Replay {
    // Random unless the flag sets it, as the start is the present time. Repeating a session needs
    // both flags.
    uint64_t seed = std::random_device()();
    DateTime start = SystemClock().UtcNow();

    void AddFlags(CLI::App& flags) {
        flags.add_option("--seed", seed, "The seed of the game's random numbers")->type_name("N");
        auto readClock = [this](const std::string& text) {
            auto date = ParseIsoText(text);
            if (!date) throw CLI::ValidationError("--clock wants a date such as 2030-01-01T09:00:00Z");
            start = *date;
        };
        flags.add_option_function<std::string>("--clock", readClock, "The time at the start")->type_name("DATE");
    }

    void Drive(const Options& options) const {
        Driver driver(options, seed, start);
        driver.GetGame().Start();
        // HasQuit is asked before getline, so after a quit the program doesn't wait for another
        // line.
        for (std::string line; !driver.HasQuit() && !WasToldToEnd() && std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                std::cout << driver.Execute(line) << '\n' << std::flush;
        }
        driver.Quit();
    }
};

}  // namespace
}  // namespace vestiq

int main(int argc, char** argv) {
    vestiq::Replay replay;
    return vestiq::RunProgram(
        argc, argv, "Plays Vestiq without a window: a command a line in, a line of JSON out.",
        [&](CLI::App& flags) { replay.AddFlags(flags); },
        [&](const vestiq::Options& options) { replay.Drive(options); });
}
