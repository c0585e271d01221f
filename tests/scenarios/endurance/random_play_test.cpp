/*
 * Plays at random from three stages of progress and checks after each action that amounts are
 * sound and no error was logged. SetUp launches the game and buys what the stage asks for,
 * DoAnything draws one action, and at intervals the player must find the way back to a running
 * store. A watchdog on a thread of its own ends the program if the actions stop coming.
 * VESTIQ_SEED picks another course of play and VESTIQ_ACTIONS sets its length.
 */
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <thread>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "scenarios/endurance/effort.h"
#include "scenarios/learner.h"
#include "simulation/business.h"
#include "simulation/store/item.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// Ends the program, and so the test, when one step takes far longer than any should: the game hangs.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread([this, limit](const std::stop_token& stop) { Watch(stop, limit); }) {}

    void Reached(int step) {
        std::scoped_lock hold(lock);
        this->step = step;
    }

private:
    void Watch(const std::stop_token& stop, std::chrono::seconds limit) {
        std::unique_lock hold(lock);
        // A hang means that the same step is seen at two looks one limit apart. No step is -1, so
        // there is at least one full wait.
        for (int seen = -1; seen != step;) {
            seen = step;
            // The condition is never true, so only the limit or a stop request ends the wait. The
            // lock is free meanwhile, which lets Reached store its step.
            woken.wait_for(hold, stop, limit, [] { return false; });
            if (stop.stop_requested()) return;
        }
        std::fprintf(stderr, "The game hung after action %d\n", step);
        std::abort();
    }

    std::mutex lock;
    std::condition_variable_any woken;
    int step = 0;
    // Declared last, so that the members it uses exist before it starts and it is stopped and
    // joined before they go.
    std::jthread thread;
};

// Stores are opened in order, each with this many rows of one till and one item. No stores means a
// new player, who gets the tutorial.
struct Stage {
    const char* name;
    int stores;
    int rows;
};

// Taps, drags, pinches, leaves, moves the clock and restarts, all at random.
class RandomPlay : public Learner, public testing::WithParamInterface<Stage> {
protected:
    void SetUp() override {
        skipsTutorial = GetParam().stores > 0;
        seed = random.Next();
        Launch();
        for (int index = 0; index < GetParam().stores; ++index) Grow(*GetBusiness()->Stores()[index]);
    }

    static void Grow(Store& store) {
        auto buy = [&](BusinessEntityBase& entity) {
            // Every store receives the price, so the purchase can be paid whichever of them it is
            // charged to.
            for (const auto& any : GetBusiness()->Stores()) GetBusiness()->AddMoney(any, entity.UnlockCost());
            if (!entity.Unlocked()) entity.Unlock();
        };
        buy(store);
        for (int row = 0; row < GetParam().rows; ++row) {
            buy(*store.Tills()[row]);
            buy(*store.Items()[row]);
        }
    }

    Vec2 Anywhere() { return Vec2(GetScreen().size) * Vec2(random.Value(), random.Value()); }

    // Fingers are quick here, to get through many: two or three frames to an action.
    void Touch(Vec2 from, std::optional<Vec2> to = {}) {
        driver->Down(0, from);
        if (to) driver->Move(0, *to);
        driver->Up(0);
    }

    void Pinch() {
        // Finger 1 is still down when finger 0 lands, so two fingers are on the screen during the
        // move.
        GetInput().Press(1, Anywhere());
        driver->Down(0, Anywhere());
        driver->Move(1, Anywhere());
        GetInput().Release(1);
        driver->Up(0);
    }

    void DoAnything() {
        // The bounds are running totals: of 1000 throws 450 tap anywhere, 300 tap a target, 130
        // drag, 50 pinch, 55 wait, 9 leave, 4 go away, one restarts and one takes a picture.
        int dice = random.Index(1000);
        if (dice < 450) return Touch(Anywhere());
        if (dice < 750) {
            auto targets = SeeTargets();
            return Touch(targets.empty() ? Anywhere() : FlipVertically(random.Pick(targets).at));
        }
        if (dice < 880) return Touch(Anywhere(), Anywhere());
        if (dice < 930) return Pinch();
        if (dice < 985) return driver->Frame(random.Range(0.1f, 2));
        // The exponent is random, so brief absences come up as well as ones near 100000 seconds.
        // Throws 987, 990 and 993 divide by 3 and give a negative time.
        if (dice < 994) return Leave(std::pow(10, random.Range(0, 5)) * (dice % 3 == 0 ? -1 : 1));
        if (dice < 998) return driver->Away(random.Range(-4000, 4000));
        dice == 998 ? Restart() : void(driver->Picture());
    }

    static void ExpectSoundAmounts() {
        // Infinity would pass the first half of this check, so the second is needed.
        EXPECT_TRUE(GetBusiness()->Gems() >= 0 && std::isfinite(GetBusiness()->Gems()));
        for (const auto& store : GetBusiness()->Stores()) {
            EXPECT_TRUE(store->StoreMoney() >= 0 && std::isfinite(store->StoreMoney()));
            for (const auto& till : store->Tills()) EXPECT_TRUE(till->Money() >= 0 && std::isfinite(till->Money()));
        }
    }

    // Whatever state the game was left in, a player can get back to a store that runs.
    void ExpectToPlayOn() {
        PlayUntil([this] { return RunningLesson().empty() && Find("settings") && Time::Scale() == 1; }, "the store");
    }

    RandomSource random{static_cast<uint64_t>(Effort("VESTIQ_SEED", 1))};
};

TEST_P(RandomPlay, BreaksNothing) {
    constexpr int kActionsBetweenChecks = 500;
    Watchdog watchdog(std::chrono::minutes(2));
    // The usual 500 actions reach the check for playing on just once, at the very end; a shorter
    // run never does.
    for (int action = 1, count = Effort("VESTIQ_ACTIONS", 500); action <= count && !HasFailure(); ++action) {
        watchdog.Reached(action);
        DoAnything();
        ExpectSoundAmounts();
        EXPECT_THAT(driver->TakeErrors(), testing::IsEmpty()) << "at action " << action;
        if (action % kActionsBetweenChecks == 0) ExpectToPlayOn();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(Stage{"new", 0, 0}, Stage{"middle", 2, 4}, Stage{"late", 8, 8}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace vestiq
