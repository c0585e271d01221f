/*
 * Checks singletons, a state machine, delayed calls and player notifications, mostly inside a test
 * world that is stepped by hand. Objects get their components, then time or the application's
 * state is moved on, and the outcome is read from a log, a string or a fake notification system.
 * The singleton checks step the world after a Destroy before they look again.
 */
#include "engine/core/frame_time.h"
#include "engine/core/services.h"
#include "framework/notifications.h"
#include "framework/state/future.h"
#include "framework/state/state_controller.h"
#include "framework/state/state_machine.h"
#include "support/fake_notifications.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Animal : Singleton {};
struct Cat : Animal {};

using Framework = WorldTest;

TEST_F(Framework, TheFirstSingletonOfAClassStaysUntilItIsDestroyed) {
    auto first = Object::Create("first")->Add<Cat>();
    Object::Create("second")->Add<Cat>()->Destroy();
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("there is already a singleton for Cat"));
    EXPECT_EQ(Singleton::Get<Cat>(), first);
    // The lookup goes by the exact class: a Cat is not found as an Animal, though it derives from
    // it.
    EXPECT_FALSE(Singleton::Get<Animal>());
    first->Destroy();
    Step();
    EXPECT_FALSE(Singleton::Get<Cat>());
    auto third = Object::Create("third")->Add<Cat>();
    EXPECT_EQ(Singleton::Get<Cat>(), third);
}

// States and events are letters: an event names the state to go to, and '?' is ignored.
struct Walker : IObserver<char, char> {
    std::string heard;
    // An empty State means no transition, so '?' leaves the machine where it is, while
    // CurrentEvent still changes to '?'.
    StateMachine<char, char> machine{
        Transitions('a', [this](char) { return CurrentEvent() == '?' ? State<char>() : CurrentEvent(); }), *this};

    void OnStateChange(char from, char to, char) override {
        heard += {from, to, ' '};
        // Sends an event from inside the report of another: on reaching b the machine goes
        // straight on to c, which gives "ab bc ".
        if (machine.CurrentState() == 'b') machine.SendEvent('c');
    }
};

TEST(StateMachine, ReportsEveryTransitionAndNothingElse) {
    Walker walker;
    for (char e : {'?', 'a', 'b', '?'}) walker.machine.SendEvent(e);
    EXPECT_EQ(walker.heard, "aa ab bc ");
    EXPECT_EQ(walker.machine.CurrentState(), 'c');
    EXPECT_EQ(walker.CurrentEvent(), '?');
}

TEST_F(Framework, AFutureCountsItsOwnKindOfTimeAndEndsWithItsObject) {
    auto owner = Object::Create("owner")->Add<Component>(), hidden = Object::Create("hidden")->Add<Component>();
    std::string ran;
    Future(owner, 1, [&] { ran += "game "; });
    Future(owner, 1, [&] { ran += "real "; }, true);
    Future(hidden, 1, [&] { ran += "hidden "; }, true);
    StateController controller;
    // The condition is false, so the future that belongs to hidden must not run, although it
    // counts real time.
    controller.AddActivation([] { return false; }, hidden->GetObject());
    controller.Update();
    // At scale 0 game time stands still, so these two seconds run just the real-time future; the
    // other one waits for the scale to return.
    Time::SetScale(0);
    Run(2);
    Time::SetScale(1);
    Run(2);
    EXPECT_EQ(ran, "real game ");
}

TEST_F(Framework, NotificationsAreWithTheSystemOnlyWhileThePlayerIsAway) {
    auto system = std::make_shared<FakeNotifications>();
    Services::Provide<ILocalNotifications>(system);
    auto queue = Object::Create("notifications")->Add<Notifications>();
    queue->Add("a", "replaced", 10);
    queue->Add("a", "research", 60);
    queue->Add("b", "already due", 0);
    queue->Add("c", "withdrawn", 60);
    queue->Add("d", "later", 70);
    queue->Remove("c");
    DateTime due = AddSeconds(UtcNow(), 60);
    // Two trips of 40 seconds bring the clock to 80, past both 60 and 70, so a third finds nothing
    // left to schedule. On the second trip research is 20 seconds away, yet its fire time must be
    // the same moment as before.
    for (int trip = 0; trip < 2; ++trip) {
        EXPECT_THAT(system->Texts(), IsEmpty());
        world.GoToBackground();
        ASSERT_THAT(system->Texts(), ElementsAre("research", "later"));
        // The log tells what is to come, not what has happened.
        EXPECT_THAT(log.Take(Log::Level::Info),
                    ElementsAre("2 notices scheduled for later, the first at " + ToIsoText(due)));
        EXPECT_EQ(system->scheduled[0].fireTime, due);
        clock->Advance(40);
        world.ReturnToForeground();
    }
    world.GoToBackground();
    EXPECT_THAT(system->Texts(), IsEmpty());
    EXPECT_THAT(system->channels, ElementsAre("channel_id"));
}

}  // namespace
}  // namespace vestiq
