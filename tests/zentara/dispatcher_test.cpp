/*
 * Checks that the dispatcher runs callbacks in order on a later frame, repeats those that throw,
 * and brings events from worker threads to the main thread. The callbacks append letters to one
 * string, which therefore records what ran and when.
 */
#include <thread>

#include "engine/core/frame_time.h"
#include "support/world_test.h"
#include "zentara/support/main_thread_dispatcher.h"

namespace vestiq {
namespace {

class DispatcherTest : public WorldTest {
protected:
    MainThreadDispatcher::Callback Say(char letter) {
        return [this, letter] { said += letter; };
    }

    Ref<MainThreadDispatcher> dispatcher = Object::Create("root")->Add<MainThreadDispatcher>();
    std::string said;
};

TEST_F(DispatcherTest, RunsInOrderOnALaterFrameAndCountsDelaysInRealTime) {
    // Scaled time stands still from here on. The plain delay of 'd' still ends on the third step,
    // while 'x', which passes true, never runs.
    Time::SetScale(0);
    dispatcher->AddMainThreadCallback(Say('d'), 2);
    dispatcher->AddMainThreadCallback(Say('x'), 2, true);
    dispatcher->AddMainThreadCallback(Say('a'));
    // An empty callback must not keep 'b' from running.
    dispatcher->AddMainThreadCallback(nullptr);
    dispatcher->AddMainThreadCallback(Say('b'));
    for (const char* expected : {"", "ab", "abd", "abd"}) {
        Step(1);
        EXPECT_EQ(said, expected);
    }
}

TEST_F(DispatcherTest, RunsACallbackThatThrowsAgainWithoutHoldingUpTheRest) {
    // Throws until 'b' has run, so the second try puts 'a' behind it.
    dispatcher->AddMainThreadCallback([this] {
        if (said.empty()) throw std::runtime_error("not yet");
        said += 'a';
    });
    dispatcher->AddMainThreadCallback(Say('b'));
    Run(1);
    EXPECT_EQ(said, "ba");
}

TEST_F(DispatcherTest, RelaysAWorkersEventToOwnersThatStillExist) {
    ConcurrentEvent<char> event;
    auto owner = std::make_unique<Tracked>();
    dispatcher->Relay(event, dispatcher, [this](char letter) { said += letter; });
    dispatcher->Relay(event, owner.get(), [this](char) { said += '!'; });
    std::jthread([&] { event.Raise('a'); }).join();
    EXPECT_EQ(said, "");
    // The owner goes after the event was raised but before a frame delivers it, so no '!' may
    // appear.
    owner.reset();
    Run(1);
    EXPECT_EQ(said, "a");

    // Declared after the event, so it is stopped and joined before the event is destroyed.
    std::jthread worker([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) event.Raise('z');
    });
    dispatcher->GetObject()->Destroy();
    Run(1);
    EXPECT_EQ(said, "a");
}

}  // namespace
}  // namespace vestiq
