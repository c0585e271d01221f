/*
 * Plays the game from text commands and answers each with a line of JSON. Execute splits the line
 * into words, Dispatch picks the method, and almost all of these end in Frame, which advances the
 * manual clock and runs one frame of the phone. Game time therefore passes only by Frame and Away,
 * however long the machine takes. Failures become part of the answer, so a script can go on after
 * a bad command.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "drive/sight.h"
#include "engine/input/input.h"
#include "engine/window/end_signals.h"
#include "services/settings/settings.h"
#include "simulation/business.h"
#include "simulation/ports/onboarding.h"
#include "simulation/save/stored_save.h"

namespace vestiq {
namespace {

using Json = nlohmann::ordered_json;
using Steady = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesOfATap = 3;
// At 60 frames a second this makes 6e13 frames, which still fits the integer that llround returns.
constexpr double kMostSeconds = 1e12;

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Needs at least one time, which the lower bound of the bench command ensures. Of 200 sorted times
// the median is at index 100 and p99 at 198; a single time serves as all three.
Json Spread(std::vector<double> times) {
    std::ranges::sort(times);
    return {{"median", times[times.size() / 2]}, {"p99", times[times.size() * 99 / 100]}, {"max", times.back()}};
}

// A key that is not stored reads as the text "null", which parses to a JSON null instead of
// failing.
Json Stored(const std::string& key) { return Json::parse(Settings().GetString(key, "null")); }

// The two texts that a save would write now. Until the first frame has loaded them, the stored ones stand.
Json State() {
    if (!Singleton::Get<Business>()->IsLoaded() && Settings().Has(kSaveKey)) {
        return {{"save", Stored(kSaveKey)}, {"onboarding", Stored(kOnboardingKey)}};
    }
    auto onboarding = Port<IOnboarding>().Serialize();
    return {{"save", Json::parse(ToSaveText(Singleton::Get<Business>()->Serialize()))},
            {"onboarding", onboarding ? Json::parse(*onboarding) : Json()}};
}

}  // namespace

double ResidentMegabytes() {
    double total = 0, resident = 0;
    // The first two numbers are the total and the resident size in pages. If the file can't be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The words of one command, read from left to right. A word that does not fit throws.
class Driver::Words {
public:
    explicit Words(const std::string& line) : in(line) { in >> command; }

    const std::string& Command() const { return command; }

    double Number(double least, double most) {
        double value = 0;
        if (in >> value && value >= least && value <= most) return value;
        throw std::runtime_error(fmt::format("{} wants a number from {} to {}", command, least, most));
    }

    int Finger() { return static_cast<int>(Number(0, 1000)); }
    // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
    // have no such order.
    Vec2 Point() { return {Number(-1e5, 1e5), Number(-1e5, 1e5)}; }

    std::string Rest() {
        std::string rest;
        std::getline(in >> std::ws, rest);
        // Spaces inside the text stay, so a file name may contain them. If nothing is left, npos +
        // 1 wraps to 0 and the result is empty.
        return rest.erase(rest.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream in;
    std::string command;
};

Driver::Driver(const Options& options, uint64_t seed, DateTime start)
    : clock(std::make_shared<ManualClock>(start)), game(options, Window::Kind::Offscreen, clock, seed) {}

// On an exception the whole answer is replaced, so no half-filled result gets out. The time and
// the logged errors are added either way, and a command may be ok and still report errors.
std::string Driver::Execute(const std::string& line) {
    auto start = Steady::now();
    Json answer = {{"ok", true}};
    try {
        Words words(line);
        Dispatch(words, answer);
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    answer["ms"] = MillisecondsSince(start);
    answer["errors"] = TakeErrors();
    // Taken and dropped, so that these lines don't pile up over a long session.
    log.Take(Log::Level::Info);
    log.Take(Log::Level::Warning);
    // Text that isn't valid UTF-8 gets replacement characters. The default handler would throw
    // here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Dispatch(Words& words, Json& answer) {
    const std::string& command = words.Command();
    if (command == "run") return Run(words.Number(0, kMostSeconds));
    if (command == "wait") return Wait(words.Number(0, kMostSeconds));
    if (command == "tap") return Tap(words.Point());
    if (command == "up") return Up(words.Finger());
    if (command == "see") return answer.update(ToJson(See()));
    if (command == "state") return answer.update(State());
    if (command == "background") return game.GetPhone().GoToBackground();
    if (command == "foreground") return game.GetPhone().ReturnToForeground();
    if (command == "away") return Away(words.Number(-kMostSeconds, kMostSeconds));
    if (command == "bench") return Bench(static_cast<int>(words.Number(1, 1e6)), answer);
    if (command == "quit") return Quit();
    if (command == "down" || command == "move") {
        int finger = words.Finger();
        return command == "down" ? Down(finger, words.Point()) : Move(finger, words.Point());
    }
    if (command == "shot") {
        std::string file = words.Rest();
        if (!Picture().SavePng(file)) throw std::runtime_error("cannot write the picture \"" + file + '"');
        return;
    }
    throw std::runtime_error("unknown command \"" + command + '"');
}

void Driver::Frame(double seconds) {
    game.GetPhone().NoticeSleep();
    clock->Advance(seconds);
    game.GetPhone().Frame(static_cast<float>(seconds));
    if (GetWorld().IsInBackground()) game.ShowDueNotifications();
}

void Driver::Run(double seconds) {
    // Rounds to whole frames: 0.01 s is 0.6 of a frame and runs one, 0.005 s is 0.3 and runs none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0 && !WasToldToEnd(); --frames) Frame();
}

void Driver::Wait(double seconds) {
    auto start = Steady::now();
    for (long long frame = 1; frame <= std::llround(seconds / kFrameSeconds) && !WasToldToEnd(); ++frame) {
        Frame();
        // Each frame is due at a time counted from the start, frame 60 after one second, so a slow
        // frame is caught up and delays don't add up.
        std::this_thread::sleep_until(start + TimeSpan(static_cast<double>(frame) * kFrameSeconds));
    }
}

// Down runs the first of the three held frames and the loop the other two. With the one in Up and
// the last one here, a tap takes five frames.
void Driver::Tap(Vec2 point) {
    Down(0, point);
    for (int frame = 1; frame < kFramesOfATap; ++frame) Frame();
    Up(0);
    Frame();
}

void Driver::Down(int finger, Vec2 point) {
    GetInput().Press(finger, FlipVertically(point));
    Frame();
}

void Driver::Move(int finger, Vec2 point) {
    GetInput().Move(finger, FlipVertically(point));
    Frame();
}

void Driver::Up(int finger) {
    GetInput().Release(finger);
    Frame();
}

// The clock jumps in one step and no frame runs, so the game meets the gap in its next frame. A
// negative time sets the clock back.
void Driver::Away(double seconds) {
    clock->Advance(seconds);
    if (GetWorld().IsInBackground()) game.ShowDueNotifications();
}

Bitmap Driver::Picture() {
    game.Draw();
    return game.GetWindow().Capture();
}

void Driver::Quit() {
    // The quit command and the end of the session may both come here; the phone is told once.
    if (!std::exchange(quit, true)) game.GetPhone().Quit();
}

// A save begins in the frame in which the time since the last one falls, and is stored in the next.
void Driver::Bench(int frames, Json& answer) {
    auto business = Singleton::Get<Business>();
    std::vector<double> updates, draws, saves;
    bool storing = false;
    for (int frame = 0; frame < frames; ++frame) {
        double sinceSave = business->SecondsSinceSave();
        auto start = Steady::now();
        Frame();
        updates.push_back(MillisecondsSince(start));
        start = Steady::now();
        game.Draw();
        game.GetWindow().Finish();
        draws.push_back(MillisecondsSince(start));
        bool began = business->SecondsSinceSave() < sinceSave;
        // The exchange yields whether the frame before began a save. If one begins in frame 10,
        // frames 10 and 11 are both listed.
        if (bool stored = std::exchange(storing, began); began || stored)
            saves.push_back(updates.back() + draws.back());
    }
    answer["update_ms"] = Spread(std::move(updates));
    answer["draw_ms"] = Spread(std::move(draws));
    answer["saving_frames_ms"] = saves;
    answer["rss_mb"] = ResidentMegabytes();
}

}  // namespace vestiq
