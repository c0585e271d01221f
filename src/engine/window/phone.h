#pragma once

#include <memory>

#include "engine/window/phone_clock.h"

namespace vestiq {

// Takes the world through a phone's life: frames in the foreground, trips to the background, and sleeps.
class Phone {
public:
    // Provides a clock that follows `source`.
    explicit Phone(std::shared_ptr<IClock> source);

    // Does nothing in the background.
    void Frame(float realSeconds);
    // A long gap since the last frame is a trip to the background that began then. True when there was one.
    bool NoticeSleep();

    void GoToBackground();
    void ReturnToForeground();
    void Quit();

private:
    void Suspend();

    std::shared_ptr<PhoneClock> clock;
    DateTime lastFrame = kMinDate;
};

}  // namespace vestiq
