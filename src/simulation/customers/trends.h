#pragma once

#include "simulation/kernel/ticker.h"
#include "simulation/records/trend_data_object.h"

namespace vestiq {

class Store;

// How much each of a store's items is wanted, which changes with the trends.
class Trends : public Ticker {
public:
    // Read as built in: no download reaches them.
    std::vector<Record<TrendDataObject>> trends;

    // Empty between trends.
    Record<TrendDataObject> ActiveTrend() const;
    double SecondsToRefresh() const;

    // One for each item: 0 when it is locked, 1 without a trend, and from 0 up to 2 in one.
    const std::vector<float>& ItemWeights() const;
    // The weights as shares of their sum; all 0 in a locked store.
    const std::vector<float>& ItemProbabilities() const;
    // Has both worked out again when they are next read.
    void Refresh() { weights.clear(); }
    void ScheduleNotification() const;

    void OnTimerFinished(std::string_view action) override;
    void OnResetStore() override;
    void Deserialize(const Persistence& p);

private:
    void OnCreate() override;
    void OnStart() override { StartTimer(); }

    Timer& RefreshTimer() const { return *GetTimer("trends"); }
    void Weigh() const;
    double SecondsToNextChange() const;
    void StartTimer();

    Ref<Store> store;
    mutable std::vector<float> weights;
    mutable std::vector<float> probabilities;
};

}  // namespace vestiq
