#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace vestiq {

// The two largest units of a duration: "2d 5h", "3h", "5m 6s", "7s".
std::string ToPrettyString(TimeSpan span);
inline std::string ToPrettyString(double seconds) { return ToPrettyString(TimeSpan(seconds)); }

DateTime FromUnixTime(double milliseconds);

}  // namespace vestiq
