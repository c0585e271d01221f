#pragma once

// Where things are in every store. Its origin is the middle of its back wall, behind which the street runs; the rows of
// stalls and tills come towards the viewer, down z.
namespace vestiq::plan {

inline constexpr float kHalfWidth = 6.4f;
inline constexpr float kLength = 38.4f;
inline constexpr float kWallHeight = 2.3f;
inline constexpr float kWallThickness = 0.4f;
inline constexpr float kCopingLength = 1.6f;
inline constexpr float kDoorX = -4.4f;
inline constexpr float kDoorWidth = 2.4f;

inline constexpr float kPavementEnd = 3.6f;
inline constexpr float kRoadEnd = 8.4f;
inline constexpr float kStreetEnd = 10;
// From one store of a location to the next, which lies across another street.
inline constexpr float kStorePitch = 51;

inline constexpr float kStallX = -4.85f;
inline constexpr float kTillX = 4;
// Where customers stand in a row: at the stall, in the queue, in the line behind it, and waiting for a place in that.
inline constexpr float kBrowseX = kStallX + 1.85f;
inline constexpr int kQueuePlaces = 6;
constexpr float QueueX(int place) { return kTillX - 1.75f - 0.55f * static_cast<float>(place); }
constexpr float LineX(int place) { return QueueX(kQueuePlaces - 1) - 0.66f * static_cast<float>(place + 1); }
inline constexpr float kWaitX = kTillX - 5.5f;

constexpr float RowZ(int row) { return -6.6f - 4.05f * static_cast<float>(row); }

}  // namespace vestiq::plan
