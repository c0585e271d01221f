#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace vestiq {

inline constexpr float kFrame = 1.0f / 60;

// A fresh World with a clock that follows its frames. An error line that the test has not taken fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void Step(float seconds = kFrame);
    void Run(double seconds);
    // Presses, waits a few frames and releases, in screen coordinates.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    LogCapture log;
    World world;
    std::shared_ptr<ManualClock> clock;
};

}  // namespace vestiq
