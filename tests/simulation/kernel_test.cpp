/*
 * Tests the simulation's basic parts without a business: timers under a ticker, curves, money
 * texts, restrictions and game events. The timer tests share one Alarm with two timers, moved on
 * by hand through Tick, while the Alarm notes the action of each timer that finishes. The other
 * tests build what they need on the spot. Expected errors are taken from the log and compared as a
 * whole list, so an extra one fails too.
 */
#include <fmt/format.h>

#include "engine/core/culture.h"
#include "framework/game_data/json_archive.h"
#include "simulation/game_event.h"
#include "simulation/kernel/function.h"
#include "simulation/kernel/ticker.h"
#include "simulation/money_formatter.h"
#include "simulation/restriction.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Function::Type;

// Notes finished actions in order. On "snooze" it starts timer a again from inside the
// notification, which passes without an error only if a timer counts as finished before it
// notifies.
struct Alarm : Ticker {
    std::vector<std::string> rung;

    void OnTimerFinished(std::string_view action) override {
        rung.emplace_back(action);
        if (action == "snooze") GetTimer("a")->Start(1, "awake");
    }
};

class KernelTest : public WorldTest {
protected:
    Alarm alarm;
    Timer& a = alarm.AddTimer("a");
    Timer& b = alarm.AddTimer("b");
};

TEST_F(KernelTest, AStepEndsOnTheNextTimerWhichNotifiesOnce) {
    EXPECT_EQ(alarm.GetTick(5), 5);
    EXPECT_EQ(a.Progress(), 1);
    a.Start(0.3, "first");
    b.Start(2, "second");
    alarm.Tick(0.1);
    // The first timer has 0.3 - 0.1 = 0.2 s left, so the step of 1 s is cut to that and ends
    // exactly on it.
    alarm.Tick(alarm.GetTick(1));
    EXPECT_THAT(alarm.rung, ElementsAre("first"));
    EXPECT_EQ(alarm.GetTick(1), 1);
    b.Stop();
    alarm.Tick(9);
    EXPECT_THAT(alarm.rung, ElementsAre("first"));
}

TEST_F(KernelTest, OnlyATimerThatIsStillRunningComplainsOfARestart) {
    // A start with 0 s finishes at once: "snooze" is noted and "awake" begins for 1 s. That is the
    // running timer which the next start complains of and replaces.
    a.Start(0, "snooze");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    a.Start(5, "late");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("starting a non finished timer"));
    alarm.Tick(5);
    EXPECT_THAT(alarm.rung, ElementsAre("snooze", "late"));
}

TEST_F(KernelTest, LoadingAddsUnknownTimersAndLeavesTheUnsavedAlone) {
    a.Start(4, "kept");
    // Of its 5 s the saved timer has run 3, so it finishes after 2 s, while a, which the save does
    // not name, goes from 4 to 2.
    alarm.Deserialize({{{"c", {5, 3, "loaded"}}}});
    alarm.Tick(2);
    EXPECT_THAT(alarm.rung, ElementsAre("loaded"));
    EXPECT_EQ(a.TimeLeft(), 2);
}

// A save may hold any number of timers for one ticker; they are found by name in one pass, in the order of the save.
TEST_F(KernelTest, ATickerLoadsAHundredThousandTimers) {
    constexpr int kTimers = 100'000;
    Ticker::Persistence saved;
    for (int i = 0; i < kTimers; ++i) saved.timers[fmt::format("t{}", i)] = {1.0 + i, 0, "late"};
    saved.timers["a"] = {5, 3, "loaded"};
    alarm.Deserialize(saved);
    int found = 0;
    for (int i = 0; i < kTimers; ++i) found += alarm.GetTimer(fmt::format("t{}", i))->TimeLeft() == 1.0 + i;
    EXPECT_EQ(found, kTimers);
    EXPECT_EQ(&alarm.AddTimer("t7"), alarm.GetTimer("t7"));
    EXPECT_EQ(alarm.GetTimer("a"), &a);
    EXPECT_EQ(alarm.GetTimer("nothing"), nullptr);
    // The soonest is t0 with 1 s. Two seconds then finish t0, t1 and a, which has 5 - 3 = 2 s
    // left; a comes first, as it was added before the others.
    EXPECT_EQ(alarm.GetTick(5), 1);
    alarm.Tick(2);
    EXPECT_THAT(alarm.rung, ElementsAre("loaded", "late", "late"));
}

TEST_F(KernelTest, CurvesGiveTheirValuesAndSums) {
    // A row is a curve, x and the value there: Linear gives 2 * 4 + 3 = 11, Power 3 * 4^2 = 48.
    // Bonus rows stand on both sides of a step: 23 stays 23, but 24 doubles to 48.
    const std::tuple<Function, double, double> values[] = {{{Linear, 2, 3}, 4, 11},
                                                           {{Exponential, 2, 1}, 3, 8},
                                                           {{ArcTan, 1, 4, 1}, 1, 3},
                                                           {{ExponentialWithBonus, 2, 1, 10, 3}, 2, 40},
                                                           {{LinearWithBonus, 1, 0, 2}, 23, 23},
                                                           {{LinearWithBonus, 1, 0, 2}, 24, 48},
                                                           {{LinearWithBonus, 1, 0, 2}, 198, 198 * 16},
                                                           {{LinearWithBonus, 1, 0, 2}, 199, 199 * 32},
                                                           {{Power, 2, 3}, 4, 48},
                                                           {{LinearCapped, 1, 0, 2, 5}, 0, 2},
                                                           {{LinearCapped, 1, 0, 2, 5}, 9, 5},
                                                           {{static_cast<Function::Type>(9), 1, 1}, 1, 0}};
    for (const auto& [curve, x, value] : values) EXPECT_DOUBLE_EQ(curve.Get(x), value);

    // Sum takes in both ends, so the first curve gives 3 + 5 + 7 = 15 for 2. A base of 1 is
    // included because the usual closed form of a geometric sum divides by zero there.
    for (Function curve : {Function{Linear, 2, 3}, {Exponential, 2, 1}, {Exponential, 1, 5}}) {
        EXPECT_DOUBLE_EQ(curve.Sum(2), curve.Get(0) + curve.Get(1) + curve.Get(2));
        EXPECT_EQ(curve.Sum(-1), 0);
    }
    EXPECT_EQ((Function{Power, 2, 3}.Sum(3)), 3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("unsupported"));
}

TEST_F(KernelTest, ATwoLevelCurveOutlastsItsCacheAndWritesItsTypeAsANumber) {
    Function2 curve(Exponential, {Linear, 0, 2}, {Linear, 1, 1});
    // The value is 2^3 * (level + 1). Sixty asks over 25 levels return to earlier ones, so a
    // remembered value has to be the right one too.
    for (int ask = 0; ask < 60; ++ask) EXPECT_EQ(curve.Get(ask % 25, 3), 8 * (ask % 25 + 1));
    std::string text = JsonArchive::Write([&](const JsonArchive& json) { curve.Members(json); });
    EXPECT_THAT(text, testing::StartsWith(R"({"a":{"type":"Linear","a":0.0,"b":2.0,"c":0.0,"d":0.0},)"));
    EXPECT_THAT(text, testing::EndsWith(R"("type":1})"));
}

TEST_F(KernelTest, MoneyIsWrittenShort) {
    // Two-letter endings begin at 1e15 and move on one letter per thousand: 1.79e308 is 179 times
    // 1e306, 97 steps after aa, and 97 = 3 * 26 + 19 gives d and t.
    const std::pair<double, const char*> texts[] = {{0, "0"},      {-5, "-5"},         {999, "999"},
                                                    {1000, "1K"},  {2345678, "2.35M"}, {1e15, "1aa"},
                                                    {1e18, "1ab"}, {1.79e308, "179dt"}};
    for (const auto& [amount, text] : texts) EXPECT_EQ(FormatMoney("{0:$}", amount), text);
    Culture::SetDecimalSeparator(",");
    EXPECT_EQ(FormatMoney("{0}{1:$} x{2} in {3:0.#}s, {4} left", std::string("€"), 1234.5, 2.0, 1.26f, 3),
              "€1,23K x2 in 1.3s, 3 left");
}

TEST_F(KernelTest, ARestrictionIsBlockedByOthersFlagsUnlessTheyCarryAPermission) {
    auto panel = Object::Create("panel")->Add<Restriction>();
    panel->flags = Restriction::FullScreenUI;
    panel->restrictions = Restriction::FullScreenUI | Restriction::OnboardingStep;
    panel->permissions = Restriction::OnboardingTrends;
    // The panel carries the very flag that restricts it, but its own flags do not count against
    // it. The static question below makes no such exception.
    EXPECT_FALSE(panel->Get());
    EXPECT_TRUE(Restriction::Get(Restriction::FullScreenUI, Restriction::None));

    auto step = Object::Create("step")->Add<Restriction>();
    step->flags = Restriction::OnboardingStep | Restriction::OnboardingTrends;
    EXPECT_FALSE(panel->Get());
    step->flags = Restriction::OnboardingStep;
    EXPECT_TRUE(panel->Get());
    step->GetObject()->SetActive(false);
    EXPECT_FALSE(panel->Get());
}

TEST_F(KernelTest, AListenerThatSwitchesItselfOffCostsTheNextNothing) {
    GameEvent event;
    std::string heard;
    for (const char* name : {"a", "b"}) {
        auto object = Object::Create(name);
        object->SetActive(false);
        auto listener = object->Add<GameEventListener>();
        listener->gameEvent = event;
        listener->response = {[&heard, name] { heard += name; }, [object] { object->SetActive(false); }};
        // Switched on only once the listener is complete. In the first Raise a switches itself off
        // and b must still be reached; the second finds both off and adds nothing.
        object->SetActive(true);
    }
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace vestiq
