/*
 * Works out from the clock alone when a trend is open and how much each item is wanted. Nothing is
 * stored: the number of the period seeds the draws, so asking again gives the same weights.
 */
#include "simulation/records/trend_data_object.h"

#include <cmath>

#include "engine/core/random.h"
#include "simulation/records/extent.h"
#include "simulation/records/store_data_object.h"

namespace vestiq {
namespace {

// Whole milliseconds since year 1 are exact in a double; seconds with a fraction are not.
double Milliseconds(DateTime now) {
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(now - kMinDate).count());
}

}  // namespace

double TrendDataObject::SecondsIntoPeriod(DateTime now) const {
    return std::fmod(Milliseconds(now), period * 1000) / 1000;
}

// With an offset of 600 and a duration of 300, 700 seconds into the period leaves 200, and 500
// seconds in gives 0.
double TrendDataObject::GetSecondsLeft(DateTime now) const {
    double open = SecondsIntoPeriod(now) - offset;
    return open >= 0 && open < duration ? duration - open : 0;
}

// Once the opening has passed, this counts to the next period's: offset 600, period 3600 and 700
// seconds in give 3500. At the opening itself it is 0.
double TrendDataObject::GetSecondsTo(DateTime now) const {
    double into = SecondsIntoPeriod(now);
    return into <= offset ? offset - into : offset + period - into;
}

std::vector<float> TrendDataObject::GetItemWeights(int storeIndex, DateTime now, int items) const {
    // The remainder keeps the seed within int before the cast.
    RandomSource draws(static_cast<int>(std::fmod(Milliseconds(now) / (period * 1000) + offset, 2147483647)));
    // Each store takes its own stretch of the sequence.
    for (int skip = storeIndex + 2 * (storeIndex * items + 1); skip > 0; --skip) draws.Next();
    // With 8 items and a minimum of 3, Index gets 3 and the result runs from 3 to 5, which leaves
    // at least 3 items out of demand too.
    int inDemand = minimumPositive + draws.Index(std::max(0, items - 2 * minimumPositive + 1));

    std::vector<float> weights(items);
    int positives = 0;
    int negatives = 0;
    for (float& weight : weights) {
        // The two quotas add up to items, so exactly inDemand items end up positive. Value()
        // stands first so that it is drawn for every item; moving it behind the quota tests would
        // shift the later draws.
        bool falls = (draws.Value() < 0.5f || positives >= inDemand) && negatives < items - inDemand;
        weight = draws.Value() + (falls ? 0.0f : 1.0f);
        ++(falls ? negatives : positives);
    }
    return weights;
}

void TrendDataObject::Members(const JsonArchive& json) {
    json.Member("period", period);
    json.Member("offset", offset);
    json.Member("duration", duration);
    json.Member("minimumPositive", minimumPositive);
}

void TrendDataObject::Check() const {
    // The period is a divisor here and in fmod.
    Require(period >= kShortestInterval, "a trend's period must be above 0");
    // Integer division makes the limit 4, which fits twice into the smallest store's 8 items.
    Require(minimumPositive >= 0 && minimumPositive <= (kTillsPerStore + 1) / 2,
            "a trend may promise demand for at most half of the items");
}

}  // namespace vestiq
