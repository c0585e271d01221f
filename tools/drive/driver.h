#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/game.h"
#include "engine/core/log.h"

namespace vestiq {

// The whole game with no window, on a clock of its own, played by a script or a test. See docs/driver.md.
// Points are pixels from the top left, as in the pictures.
class Driver {
public:
    Driver(const Options& options, uint64_t seed, DateTime start);

    Game& GetGame() { return game; }

    // Carries out one command and answers with one line of JSON.
    std::string Execute(const std::string& line);
    bool HasQuit() const { return quit; }

    void Frame(double seconds = 1.0 / 60);
    void Run(double seconds);
    // As Run, but no faster than real time.
    void Wait(double seconds);
    void Tap(Vec2 point);
    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger);
    void Away(double seconds);
    Bitmap Picture();
    void Quit();

    std::vector<std::string> TakeErrors() { return log.TakeErrors(); }

private:
    class Words;

    void Dispatch(Words& words, nlohmann::ordered_json& answer);
    void Bench(int frames, nlohmann::ordered_json& answer);

    LogCapture log;
    std::shared_ptr<ManualClock> clock;
    Game game;
    bool quit = false;
};

// Of the whole process.
double ResidentMegabytes();

}  // namespace vestiq
