#include "simulation/kernel/ticker.h"

#include <algorithm>

namespace vestiq {
namespace {

// Up to this many timers, which is what every ticker of the game has, a search is quicker than an index.
constexpr size_t kIndexedTimers = 8;

}  // namespace

Timer& Ticker::AddTimer(std::string name) {
    if (Timer* timer = GetTimer(name)) return *timer;
    Timer& added = *timers.emplace_back(std::move(name), std::make_unique<Timer>(*this)).timer;
    if (timers.size() > kIndexedTimers) {
        for (size_t i = places.size(); i < timers.size(); ++i) places.emplace(timers[i].name, i);
    }
    return added;
}

Timer* Ticker::GetTimer(std::string_view name) const {
    if (timers.size() > kIndexedTimers) {
        auto found = places.find(name);
        return found == places.end() ? nullptr : timers[found->second].timer.get();
    }
    auto found = std::ranges::find(timers, name, &NamedTimer::name);
    return found == timers.end() ? nullptr : found->timer.get();
}

double Ticker::GetTick(double seconds) const {
    for (const auto& [name, timer] : timers) {
        if (!timer->Finished()) seconds = std::min(seconds, timer->TimeLeft());
    }
    return seconds;
}

void Ticker::Tick(double seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a timer that ends may register another, which moves the list.
    for (size_t i = 0; i < timers.size(); ++i) timers[i].timer->Tick(seconds);
}

void Ticker::Serialize(Persistence& p) const {
    for (const auto& [name, timer] : timers) p.timers[name] = timer->Serialize();
}

void Ticker::Deserialize(const Persistence& p) {
    for (const auto& [name, saved] : p.timers) AddTimer(name).Deserialize(saved);
    deserialized = true;
}

void Ticker::OnResetStore() {
    for (const auto& [name, timer] : timers) {
        if (ShouldStopTimerOnResetStore(*timer)) timer->Stop();
    }
}

}  // namespace vestiq
