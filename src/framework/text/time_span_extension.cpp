#include "framework/text/time_span_extension.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace vestiq {
namespace {

constexpr double kLongestSeconds = 9e11;

}  // namespace

std::string ToPrettyString(TimeSpan span) {
    double total = std::isnan(span.count()) ? 0 : std::clamp(span.count(), -kLongestSeconds, kLongestSeconds);
    long long whole = std::llround(total * 1000) / 1000;
    long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, seconds = whole % 60;
    if (days >= 1) return hours >= 1 ? fmt::format("{}d {}h", days, hours) : fmt::format("{}d", days);
    if (hours >= 1) return minutes + seconds > 0 ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}h", hours);
    if (minutes >= 1) return seconds > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}m", minutes);
    return fmt::format("{}s", seconds);
}

DateTime FromUnixTime(double milliseconds) { return AddSeconds(DateTime(), milliseconds / 1000); }

}  // namespace vestiq
