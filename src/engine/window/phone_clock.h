#pragma once

#include <memory>

#include "engine/core/clock.h"

namespace vestiq {

// A clock that can be held at an earlier moment, so that the game can be told of a sleep once it is over.
class PhoneClock final : public IClock {
public:
    explicit PhoneClock(std::shared_ptr<IClock> source) : source(std::move(source)) {}

    DateTime UtcNow() const override {
        DateTime moment = held;
        return moment == kMinDate ? source->UtcNow() : moment;
    }

    void HoldAt(DateTime moment) { held = moment; }
    void Release() { held = kMinDate; }

private:
    std::shared_ptr<IClock> source;
    std::atomic<DateTime> held = kMinDate;
};

}  // namespace vestiq
