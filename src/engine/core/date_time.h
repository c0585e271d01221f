#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vestiq {

// Dates are UTC, in tenths of a microsecond, from year 1 to year 9999.
using DateTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<DateTicks>;
using TimeSpan = std::chrono::duration<double>;

// The first moment of year 1, which stands for "never".
inline constexpr DateTime kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kMaxDate = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - DateTicks(1);

// Adds seconds rounded to the nearest millisecond, halves away from zero. Stops at the ends of the calendar.
DateTime AddSeconds(DateTime date, double seconds);

inline double SecondsBetween(DateTime from, DateTime to) { return TimeSpan(to - from).count(); }

// ISO 8601 with only the fraction digits it needs, ending in "Z"; kMinDate is written without a zone.
std::string ToIsoText(DateTime date);
std::optional<DateTime> ParseIsoText(std::string_view text);

}  // namespace vestiq
