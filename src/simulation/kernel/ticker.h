#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/scene/object.h"
#include "simulation/kernel/timer.h"

namespace vestiq {

struct TickerPersistence {
    std::map<std::string, Timer::Persistence> timers;

    void Members(const JsonArchive& json);
};

// Base of everything simulated. Its owner asks how far it may go without passing one of its timers' ends, and advances
// it by no more than that, so the same code runs a frame and a month.
class Ticker : public Component {
public:
    using Persistence = TickerPersistence;

    Timer& AddTimer(std::string name);
    // Null when no timer has the name.
    Timer* GetTimer(std::string_view name) const;

    // The longest step, at most `seconds`, that this ticker can take.
    virtual double GetTick(double seconds) const;
    virtual void Tick(double seconds);
    virtual void OnTimerFinished(std::string_view action) = 0;

    void Serialize(Persistence& p) const;
    // Timers that the record lacks stay as they are, and nobody is notified.
    void Deserialize(const Persistence& p);
    bool Deserialized() const { return deserialized; }

    // Prestige.
    virtual void OnResetStore();

protected:
    virtual bool ShouldStopTimerOnResetStore(const Timer&) const { return true; }

private:
    struct NamedTimer {
        std::string name;
        std::unique_ptr<Timer> timer;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<NamedTimer> timers;
    // Where each name stands in `timers`, once there are more than a few; so a save with any number of timers for one
    // ticker loads in one pass.
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> places;
    bool deserialized = false;
};

}  // namespace vestiq
