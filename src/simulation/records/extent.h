#pragma once

namespace vestiq {

// Events that come closer together than this would keep time from advancing.
inline constexpr double kShortestInterval = 0.001;

// How far the live records reach, which is how far a curve must be sound.
int MostStores();
int MostItems();
int HighestItemLevel();

}  // namespace vestiq
