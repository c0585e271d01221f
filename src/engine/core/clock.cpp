/*
 * Limits a step before converting it to ticks, so a manual clock stops at kMinDate or kMaxDate;
 * negative seconds turn it back.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/services.h"

namespace vestiq {

void ManualClock::Advance(double seconds) {
    DateTime from = now;
    seconds = std::clamp(seconds, SecondsBetween(from, kMinDate), SecondsBetween(from, kMaxDate));
    now = from + std::chrono::round<DateTicks>(TimeSpan(seconds));
}

DateTime UtcNow() { return Services::GetOr<IClock, SystemClock>().UtcNow(); }

}  // namespace vestiq
