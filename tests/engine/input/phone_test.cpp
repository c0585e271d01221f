/*
 * Checks how raw touches, wheel turns and gaps in the clock reach the game. The input tests queue
 * events and then step frame by frame, since a change becomes visible only with a frame. The last
 * test drives a Phone by hand and lets a component measure how long it was away.
 */
#include "engine/window/phone.h"

#include "engine/input/input.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using Handset = WorldTest;

TEST_F(Handset, APressAndReleaseInOneFrameAreSeenInTwo) {
    Input& input = GetInput();
    input.Press(0, {10, 20});
    // Both events arrive before a frame has run. The release is held back for the second frame, or
    // the press would go unseen.
    input.Release(0);
    Step();
    EXPECT_TRUE(input.PointerWentDown() && input.PointerIsHeld() && !input.PointerWentUp());
    Step();
    EXPECT_TRUE(input.PointerWentUp() && input.IsOneTouchInWorld());
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
}

TEST_F(Handset, TheWheelIsAPinchUnlessTheInterfaceTakesIt) {
    Input& input = GetInput();
    // Stands in for the interface and claims the wheel left of x 100, so the turn at 50 makes no
    // touches and the one at 200 makes two.
    input.takeWheel = [](float, Vec2 at) { return at.x < 100; };
    input.TurnWheel(1, {50, 0});
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
    input.TurnWheel(1, {200, 0});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    auto [a, b] = std::pair(input.Touches()[0], input.Touches()[1]);
    // Position minus delta is where a touch was a frame earlier, so a positive turn must move the
    // two apart.
    EXPECT_GT(glm::distance(a.position, b.position), glm::distance(a.position - a.delta, b.position - b.delta));
    EXPECT_FALSE(input.PointerWentDown());
    Run(0.5);
    EXPECT_EQ(input.TouchCount(), 0);
}

struct AbsenceMeter : Component {
    DateTime left;
    std::vector<double> absences;

    void OnBackground() override { left = UtcNow(); }
    void OnForeground() override { absences.push_back(SecondsBetween(left, UtcNow())); }
};

TEST_F(Handset, ALongGapIsATripToTheBackgroundFromTheLastFrame) {
    Phone phone(clock);
    auto meter = Object::Create("meter")->Add<AbsenceMeter>();
    // Of these gaps only 600 seconds counts: 0 and 4 are too short, and a clock set back by 50 is
    // no absence.
    for (double gap : {0.0, 4.0, 600.0, -50.0}) {
        clock->Advance(gap);
        // The clock has already moved on here. The meter can read 600 only if it is told of the
        // background at the last frame's time.
        phone.NoticeSleep();
        phone.Frame(kFrame);
    }
    EXPECT_THAT(meter->absences, testing::ElementsAre(600));
}

}  // namespace
}  // namespace vestiq
