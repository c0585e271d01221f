#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/random.h"

namespace vestiq {

// Money stops here, so that the sum over a currency's stores is still a number that a save can hold.
inline constexpr double kMostMoney = 1e300;

// The whole part of a number, from 0 up to the largest int.
inline int ToCount(double value) {
    constexpr double kMost = std::numeric_limits<int>::max();
    return value > 0 ? static_cast<int>(std::min(value, kMost)) : 0;
}

// Counts stop at the largest int.
inline int AddCounts(int a, int b) { return ToCount(static_cast<double>(a) + b); }

// A fresh draw within `variance` of `value`, as a share of it.
inline double Vary(double value, float variance) { return value + value * Random().Range(-variance, variance); }

}  // namespace vestiq
