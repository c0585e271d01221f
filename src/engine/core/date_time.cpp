/*
 * Adds to dates and turns them into ISO text and back. The parser reads every field without
 * stopping at a mistake; DateReader remembers the failure in `good`, and the result is thrown away
 * at the end if anything was wrong or left over.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace vestiq {
namespace {

using namespace std::chrono;

// Reads a date's fields from left to right, remembering whether all of them were there.
struct DateReader {
    std::string_view rest;
    bool good = true;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Skip(char mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Wants exactly `digits` digits, a value up to `most` and, unless it is 0, the mark that
    // follows. It sets no lower limit.
    int Number(int digits, int most, char followedBy = 0) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        good = good && digits == 0 && value <= most && (!followedBy || Skip(followedBy));
        return value;
    }

    DateTicks Fraction() {
        if (!Skip('.')) return {};
        int64_t ticks = 0;
        // The first digit is worth 1,000,000 ticks, so ".25" gives 2,000,000 + 500,000. From the
        // eighth digit on the weight is 0: the digits are read but add nothing.
        for (int weight = 1'000'000; AtDigit(); weight /= 10) ticks += int64_t{weight} * Number(1, 9);
        return DateTicks(ticks);
    }

    minutes ZoneOffset() {
        // A text without a zone is taken as UTC, like one with Z.
        if (rest.empty() || Skip('Z')) return {};
        int sign = Skip('-') ? -1 : 1;
        good = good && (sign < 0 || Skip('+'));
        hours whole(Number(2, 23, ':'));
        return sign * (whole + minutes(Number(2, 59)));
    }
};

}  // namespace

DateTime AddSeconds(DateTime date, double seconds) {
    constexpr double kLongerThanTheCalendar = 4e11;
    if (std::isnan(seconds)) return date;
    // Clamped before rounding, because llround has no defined result for a number beyond its
    // range. The step is rounded to whole milliseconds.
    milliseconds span(std::llround(std::clamp(seconds, -kLongerThanTheCalendar, kLongerThanTheCalendar) * 1000));
    return std::clamp<DateTime>(date + span, kMinDate, kMaxDate);
}

std::string ToIsoText(DateTime date) {
    // Rounds down also before 1970, so the time of day is not negative.
    auto midnight = floor<days>(date);
    year_month_day day(midnight);
    hh_mm_ss time(date - midnight);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(day.year()),
                    static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                    time.minutes().count(), time.seconds().count(), time.subseconds().count());
    // The fraction always has its point at this stage, which keeps the zeros of the seconds from
    // being trimmed.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return date == kMinDate ? text : text + 'Z';
}

std::optional<DateTime> ParseIsoText(std::string_view text) {
    DateReader in{text};
    // Braces guarantee evaluation from left to right, which matters because each call uses up
    // text.
    year_month_day calendar{year(in.Number(4, 9999, '-')), month(in.Number(2, 12, '-')), day(in.Number(2, 31, 'T'))};
    DateTime date = sys_days(calendar);
    date += hours(in.Number(2, 23, ':'));
    date += minutes(in.Number(2, 59, ':'));
    date += seconds(in.Number(2, 59));
    date += in.Fraction();
    // 12:00+02:00 is 10:00 UTC, so the offset is subtracted.
    date -= in.ZoneOffset();
    // ok() refuses what the ranges let through, such as 31 February or month 0.
    if (!in.good || !in.rest.empty() || !calendar.ok()) return std::nullopt;
    return std::clamp(date, kMinDate, kMaxDate);
}

}  // namespace vestiq
