#pragma once

#include <algorithm>
#include <cmath>

namespace vestiq {

// What it takes to cut an item's research short. Times are in seconds.
struct ResearchSkip {
    double timeLeft;
    double upgradeTime;
    // Adverts skip in whole chunks of this length.
    double chunk;
    // The whole research takes at least this many adverts, unless single chunks are enough.
    double leastAdverts;

    // What one advert skips.
    double GetAdSpeedUp() const {
        if (timeLeft < chunk || chunk <= 0) return chunk;
        return std::floor(std::min(timeLeft / chunk, std::max(upgradeTime / chunk / leastAdverts, 1.0))) * chunk;
    }

    // The gems that stand in for the adverts which would finish it.
    double GetGemCost(double gemsPerAdvert) const {
        return (chunk > 0 ? std::ceil(timeLeft / GetAdSpeedUp()) : 1) * gemsPerAdvert;
    }
};

}  // namespace vestiq
