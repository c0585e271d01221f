/*
 * Drives a World by hand: a step moves the manual clock and then the world by the same time, and
 * the gestures are made of such steps.
 */
#include "support/world_test.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/input/input.h"

namespace vestiq {

WorldTest::WorldTest() : clock(std::make_shared<ManualClock>(*ParseIsoText("2030-01-01T09:00:00Z"))) {
    Services::Provide<IClock>(clock);
}

WorldTest::~WorldTest() { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

void WorldTest::Step(float seconds) {
    clock->Advance(seconds);
    world.Step(seconds);
}

void WorldTest::Run(double seconds) {
    // Rounding keeps float error from costing a frame: 2 seconds give 120 steps.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void WorldTest::Tap(Vec2 position) { Drag(position, position, 2); }

// The default 10 frames take 12 steps, one each for press and release.
void WorldTest::Drag(Vec2 from, Vec2 to, int frames) {
    GetInput().Press(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        GetInput().Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    GetInput().Release(0);
    Step();
}

}  // namespace vestiq
