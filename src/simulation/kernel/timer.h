#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vestiq {

class JsonArchive;
class Ticker;

// A countdown that tells its ticker, once, when it has run out.
class Timer {
public:
    struct Persistence {
        double duration = 0;
        double current = 0;
        // Nothing for a timer that never ran.
        std::optional<std::string> action;

        void Members(const JsonArchive& json);
    };

    explicit Timer(Ticker& ticker) : ticker(ticker) {}

    bool Finished() const { return run.duration <= run.current; }
    double Duration() const { return run.duration; }
    std::string Action() const { return run.action.value_or(""); }
    double TimeLeft() const { return Finished() ? 0 : run.duration - run.current; }
    float Progress() const { return Finished() ? 1 : static_cast<float>(run.current / run.duration); }

    // A duration of 0 or less finishes inside the call.
    void Start(double duration, std::string_view action);
    void Tick(double seconds);
    // Runs to the end at once, and tells the ticker.
    void Finish() { Tick(run.duration); }
    // Ends the run without telling the ticker.
    void Stop() { run.current = run.duration; }
    // Adds time to a bonus, up to `most` seconds left.
    void Extend(double seconds, double most);

    const Persistence& Serialize() const { return run; }
    void Deserialize(const Persistence& p) { run = p; }

private:
    Ticker& ticker;
    Persistence run;
};

}  // namespace vestiq
