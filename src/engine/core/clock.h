#pragma once

#include <atomic>

#include "engine/core/date_time.h"

namespace vestiq {

// The date and time of day. Any thread may read it.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override { return std::chrono::floor<DateTicks>(std::chrono::system_clock::now()); }
};

// A clock that moves only when told to, for the driver and the tests.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime UtcNow() const override { return now; }
    void Advance(double seconds);

private:
    std::atomic<DateTime> now;
};

// The time by the provided IClock, or by the system's when there is none. Engine thread only.
DateTime UtcNow();

}  // namespace vestiq
