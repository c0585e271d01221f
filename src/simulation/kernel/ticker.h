#pragma once

#include <map>
#include <memory>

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

    std::vector<NamedTimer> timers;
    bool deserialized = false;
};

}  // namespace vestiq
