#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

// A window of game time that comes back every period, in which some items are in demand and the others are not.
struct TrendDataObject : GameDataObjectOf<TrendDataObject> {
    double period = 1;
    double offset = 0;
    double duration = 0;
    // At least this many items are in demand.
    int minimumPositive = 0;

    // 0 outside the window.
    double GetSecondsLeft(DateTime now) const;
    // Until the window next opens.
    double GetSecondsTo(DateTime now) const;
    // From 0 up to 2 for each item. The same window and store always give the same weights.
    std::vector<float> GetItemWeights(int storeIndex, DateTime now, int items) const;

    void Members(const JsonArchive& json) override;
    void Check() const override;

private:
    double SecondsIntoPeriod(DateTime now) const;
};

}  // namespace vestiq
