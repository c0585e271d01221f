/*
 * Small helpers for waiting on a condition and for turning times and balances into text.
 */
#include "zentara/support/extentions.h"

#include "platform_client/tolvar_platform_utils.h"

namespace vestiq {

Routine Extentions::TimeOut(int mostWaits, double secondsEach, std::function<bool()> condition) {
    // With 2 waits of 1 second the condition is tested at about 0, 1 and 2 seconds.
    for (int waits = 0; !condition() && waits < mostWaits; ++waits) co_await RealSeconds(secondsEach);
}

std::string Extentions::ToDateText(int64_t unixMilliseconds) {
    return ToIsoText(TolvarPlatformUtils::FromMilliseconds(unixMilliseconds));
}

std::string Extentions::ZeroIfEmptyOrNull(const std::string& balance) {
    return Parse<double>(balance).value_or(0) > 0 ? balance : "0";
}

}  // namespace vestiq
