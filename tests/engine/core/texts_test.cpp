/*
 * Checks how dates and numbers are turned into text. Dates must survive a round trip and refuse
 * malformed input, and arithmetic on them must stop at the calendar's ends. Numbers use the world
 * fixture because the last check changes the culture's decimal separator.
 */
#include "engine/core/culture.h"
#include "engine/core/date_time.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

TEST(Dates, AreWrittenAsTheyWereRead) {
    // The cases cover a leap day, a fraction that must not be padded, the seventh decimal, a date
    // before 1970 and a text without a zone.
    for (const char* text : {"2030-01-01T09:00:00Z", "2024-02-29T23:59:50.12Z", "1969-12-31T00:00:00.0000001Z",
                             "0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z"}) {
        EXPECT_EQ(ToIsoText(ParseIsoText(text).value()), text);
    }
    EXPECT_EQ(ParseIsoText("2030-01-01T10:30:00+01:30"), ParseIsoText("2030-01-01T09:00:00Z"));
    // In turn: nothing, no time, a day that February lacks, hour 24 and a stray character at the
    // end.
    for (const char* text :
         {"", "2030-01-01", "2030-02-30T09:00:00Z", "2030-01-01T24:00:00Z", "2030-01-01T09:00:00Zx"}) {
        EXPECT_EQ(ParseIsoText(text), std::nullopt) << text;
    }
}

TEST(Dates, MoveByWholeMillisecondsAndStayInTheCalendar) {
    DateTime start = *ParseIsoText("2030-01-01T09:00:00Z");
    // 0.4 ms rounds to nothing, while 0.5 ms below rounds up to a whole millisecond.
    EXPECT_EQ(AddSeconds(start, 0.0004), start);
    EXPECT_EQ(ToIsoText(AddSeconds(start, 0.0005)), "2030-01-01T09:00:00.001Z");
    EXPECT_EQ(AddSeconds(start, 1e300), kMaxDate);
    EXPECT_EQ(AddSeconds(start, -1e300), kMinDate);
}

using Numbers = WorldTest;

TEST_F(Numbers, RoundAsTheyReadAndFollowTheCulture) {
    // 1.005 is held in binary as slightly less, yet must round up as it reads. The tie 0.125 goes
    // up, -0.001 loses its sign, and 99.999 carries into a new digit.
    const std::pair<double, const char*> cases[] = {{100, "100"},  {1.005, "1.01"}, {0.125, "0.13"},
                                                    {-0.001, "0"}, {2.5, "2.5"},    {99.999, "100"}};
    for (auto [value, text] : cases) EXPECT_EQ(FormatDecimal(value, 2), text);
    // The mantissa 9.999 rounds to 10, so the exponent has to go up by one.
    EXPECT_EQ(FormatExponent(9.999e20, 2), "1e21");
    Culture::SetDecimalSeparator(",");
    EXPECT_EQ(FormatDecimal(2.5, 2) + " " + FormatNumber(0.1 + 0.2), "2,5 0,3");
}

}  // namespace
}  // namespace vestiq
