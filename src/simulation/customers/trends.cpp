/*
 * Works out how much each item is wanted and keeps the result until the trends change. Weigh fills
 * both vectors on the first read after Refresh has emptied the weights. The timer runs to the next
 * start or end of a trend, then refreshes and starts itself again.
 */
#include "simulation/customers/trends.h"

#include <numeric>

#include <fmt/core.h>

#include "simulation/ports/announcements.h"
#include "simulation/ports/onboarding.h"
#include "simulation/records/extent.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"

namespace vestiq {

void Trends::OnCreate() {
    store = Get<Store>();
    AddTimer("trends");
}

Record<TrendDataObject> Trends::ActiveTrend() const {
    DateTime now = store->Now();
    for (const auto& trend : trends) {
        // When trends overlap, the first in the list wins.
        if (trend.BuiltIn().GetSecondsLeft(now) > 0) return trend;
    }
    return {};
}

double Trends::SecondsToRefresh() const {
    auto trend = ActiveTrend();
    return trend ? trend.BuiltIn().GetSecondsLeft(store->Now()) : 0;
}

// The reference is to the cache itself, so a Refresh empties it in the caller's hands.
const std::vector<float>& Trends::ItemWeights() const {
    if (weights.empty()) Weigh();
    return weights;
}

const std::vector<float>& Trends::ItemProbabilities() const {
    if (weights.empty()) Weigh();
    return probabilities;
}

void Trends::Weigh() const {
    const IOnboarding& tutorial = Port<IOnboarding>();
    bool introduced = tutorial.IsComplete(Lesson::Trends) || tutorial.IsActive(Lesson::Trends);
    auto items = static_cast<int>(store->Items().size());
    auto trend = ActiveTrend();
    // Until the lesson on trends is active or complete, a running trend has no effect and all
    // unlocked items weigh the same.
    weights = trend && introduced ? trend.BuiltIn().GetItemWeights(store->Index(), store->Now(), items)
                                  : std::vector<float>(items, 1);
    for (const auto& item : store->Items()) {
        if (!item->Unlocked()) weights[item->Index()] = 0;
    }
    float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    probabilities = weights;
    // Weights of 2, 1 and 1 become 0.5, 0.25 and 0.25. The test avoids dividing by 0 when every
    // item is locked.
    for (float& share : probabilities) share = sum > 0 ? share / sum : 0;
}

// The first end of a trend that is running or, when none is, the first start.
double Trends::SecondsToNextChange() const {
    DateTime now = store->Now();
    bool anyActive = static_cast<bool>(ActiveTrend());
    double soonest = std::numeric_limits<double>::max();
    for (const auto& trend : trends) {
        double seconds = anyActive ? trend.BuiltIn().GetSecondsLeft(now) : trend.BuiltIn().GetSecondsTo(now);
        if (seconds > 0 || !anyActive) soonest = std::min(soonest, seconds);
    }
    // A duration of 0 would finish inside Start, which would come straight back here through
    // OnTimerFinished and StartTimer.
    return std::max(soonest, kShortestInterval);
}

void Trends::StartTimer() {
    // A timer that was loaded in mid-run is kept as it is.
    if (trends.empty() || !RefreshTimer().Finished()) return;
    RefreshTimer().Start(SecondsToNextChange(), "refresh");
    ScheduleNotification();
}

// Of the many changes in a long absence, only the one still to come is worth announcing.
void Trends::ScheduleNotification() const {
    // With 3600 seconds on the timer and 1000 still to simulate, the notice is due in 2600. At 0
    // or less the change falls within the absence.
    double seconds = RefreshTimer().TimeLeft() - store->SecondsAhead();
    if (seconds <= 0 || !store->Unlocked() || !Port<IOnboarding>().IsComplete(Lesson::Trends)) return;
    std::string text =
        fmt::format("Trends have refreshed in {}! Time to optimise your setup!", store->Location()->locationName);
    Port<IAnnouncements>().Add("trends", fmt::format("Trends_{}", store->Index()), text, seconds);
}

void Trends::OnTimerFinished(std::string_view) {
    Refresh();
    StartTimer();
}

void Trends::OnResetStore() {
    // Stops the timer, without which StartTimer would return at once.
    Ticker::OnResetStore();
    Refresh();
    StartTimer();
}

void Trends::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    Refresh();
    StartTimer();
}

}  // namespace vestiq
