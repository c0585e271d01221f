#include <set>

#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "presentation/boosts/boost_inventory.h"
#include "presentation/details/item_details_ui.h"
#include "presentation/details/till_details_ui.h"
#include "presentation/dialogs/trends_menu.h"
#include "presentation/hud/ui.h"
#include "presentation/loading/async_level_loader.h"
#include "scenarios/learner.h"
#include "services/settings/settings.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "simulation/store/item.h"
#include "simulation/store/till.h"
#include "support/interface_checks.h"
#include "tutorial_shop/steps/basics/onboarding_camera.h"
#include "tutorial_shop/steps/features/onboarding_trends.h"
#include "tutorial_shop/steps/purchases/onboarding_upgrade_item.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Tutorial : public Learner {
protected:
    void SetUp() override { Launch(); }

    // Frame by frame, as a player who is watching for it.
    void WaitForLesson(const std::string& lesson) {
        for (int frame = 0; RunningLesson() != lesson; ++frame) {
            if (frame == 60 * 600) Fail("the lesson \"" + lesson + "\" never began");
            driver->Frame();
        }
    }

    // At once, with no wait for it to hold still.
    void TapNow(const std::string& name) {
        auto target = Find(name);
        if (!target) Fail("no \"" + name + "\" to tap");
        driver->Tap(target->at);
    }

    template <class T>
    static Ref<T> Lesson() {
        return Singleton::Get<Onboarding>()->GetStep<T>();
    }
    // What the running lesson's panel says, markup and all.
    static bool Says(const std::string& words) {
        for (const auto& step : Singleton::Get<Onboarding>()->Steps()) {
            if (step->completion == RunningLesson()) return step->messageText->Value().find(words) != std::string::npos;
        }
        return false;
    }
    static Store& FirstStore() { return *GetBusiness()->Stores().front(); }
    static UI& Hud() { return *Singleton::Get<UI>(); }
};

TEST_F(Tutorial, ANewPlayerIsLedThroughEveryLesson) {
    std::set<std::string> met;
    duringLesson = [&](const std::string& lesson, int act) {
        met.insert(lesson);
        if (act < 12) Picture(fmt::format("lesson_{:02}_{}", met.size(), act));
        EXPECT_THAT(LayoutFaults(Singleton::Get<Onboarding>()->GetObject()), testing::IsEmpty()) << lesson;
        if (lesson != "customers") return;
        for (const char* later : {"shop", "boosts", "upgrades", "prestige", "trends"})
            EXPECT_FALSE(Find(later)) << later;
    };
    PlayUntil([] { return RunningLesson() == "trends"; }, "the trends");
    EXPECT_LT(GetBusiness()->Lifetime(), 20 * 60);
    FinishTheTutorial();
    EXPECT_EQ(met.size(), 20u);
    EXPECT_TRUE(GetBusiness()->Stores()[1]->Unlocked());
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
    EXPECT_TRUE(HasLearnt("100 customers!") && HasLearnt("A million!"));

    Restart();
    EXPECT_EQ(RunningLesson(), "");
    for (const char* learnt : {"shop", "boosts", "upgrades", "prestige", "trends"}) EXPECT_TRUE(Find(learnt)) << learnt;
}

// Once as each lesson opens, and once more when it is under way.
TEST_F(Tutorial, QuittingInEveryLessonLeadsToNoDeadEnd) {
    duringLesson = [&](const std::string& /*lesson*/, int act) {
        if (act == 0 || act == 3) Restart();
    };
    FinishTheTutorial();
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

TEST_F(Tutorial, TappingAtRandomInEveryLessonLeadsToNoDeadEnd) {
    RandomSource random(5);
    duringLesson = [&](const std::string& /*lesson*/, int act) {
        for (int tap = 0; tap < (act < 3 ? 8 : 0); ++tap) {
            auto targets = See().targets;
            Vec2 anywhere = Vec2(GetScreen().size) * Vec2(random.Value(), random.Value());
            driver->Tap(tap % 2 == 0 || targets.empty() ? anywhere : random.Pick(targets).at);
        }
    };
    FinishTheTutorial();
}

struct FirstTap {
    const char* after;
    const char* lesson;
    const char* target;
    std::function<bool()> worked;
};

// The player taps what the lesson asks for in the very frame in which it appears. The view must not have moved.
TEST_F(Tutorial, TheFirstTapOnWhatALessonAsksForDoesIt) {
    const FirstTap taps[] = {
        {"queue", "money", "greengrocer/till 1/cash", [] { return Says("2 to go!"); }},
        {"upgrade manager", "unlock till", "greengrocer/till 2/overlay/details",
         [] { return FirstStore().Tills()[1]->Unlocked(); }},
        {"unlock item", "change item", "greengrocer/till 2/overlay/details",
         [] { return Hud().tillDetails->IsShown(); }},
        {"change item", "research", "greengrocer/item 1/overlay/details", [] { return Hud().itemDetails->IsShown(); }},
    };
    for (const FirstTap& tap : taps) {
        leaveAlone = tap.lesson;
        PlayUntil([&] { return HasLearnt(tap.after); }, tap.after);
        WaitForLesson(tap.lesson);
        Vec3 view = Camera::Main()->GetObject()->Position();
        TapNow(tap.target);
        EXPECT_TRUE(tap.worked()) << tap.lesson;
        Run(1);
        EXPECT_EQ(Camera::Main()->GetObject()->Position(), view) << tap.lesson;
    }
}

// The money on the counter is what the lesson points at, and it collects as the label below it does.
TEST_F(Tutorial, TheCashOnTheCounterIsWhatTheHandPointsAtAndItCollects) {
    leaveAlone = "money";
    PlayUntil([] { return HasLearnt("queue"); }, "the queue");
    WaitForLesson("money");
    Run(1);
    auto pile = Find("greengrocer/till 1/cash");
    ASSERT_TRUE(pile);
    Ref<Object> hand;
    for (const auto& canvas : FindAllInScene<Canvas>()) {
        if (canvas->GetObject()->Name() == "arrow" && canvas->GetObject()->IsActiveInScene())
            hand = canvas->GetObject();
    }
    ASSERT_TRUE(hand);
    // The lowest point of its bob.
    Vec2 tip(0, 1e9f);
    for (int sample = 0; sample < 25; ++sample, Run(0.05)) {
        See();
        Rect drawn = Place(hand->Child(0)).ScreenRect();
        if (drawn.min.y < tip.y) tip = {drawn.Centre().x, drawn.min.y};
    }
    EXPECT_TRUE(Insets(24).Grow(pile->rect).Contains(FlipVertically(tip)));
    const Till& till = *FirstStore().Tills().front();
    double held = till.Money(), banked = FirstStore().Money();
    driver->Tap(pile->at);
    EXPECT_LT(till.Money(), held);
    EXPECT_GT(FirstStore().Money(), banked);
    EXPECT_TRUE(Says("2 to go!"));

    // The hand stays where it was, so a tap there counts even while the till is empty.
    FirstStore().Tills().front()->SetMoney(0);
    Run(0.1);
    driver->Tap(pile->at);
    EXPECT_TRUE(Says("1 to go!"));
}

TEST_F(Tutorial, TheAccountantOpensAtTheFirstTapOnceTheListAsksForIt) {
    PlayUntil(
        [] { return Lesson<OnboardingTrends>() && Lesson<OnboardingTrends>()->CurrentState() == TrendsState::Menu; },
        "the list of trends");
    EXPECT_TRUE(CanRead("Press Accountant"));
    TapNow("Accountant");
    EXPECT_EQ(Lesson<OnboardingTrends>()->CurrentState(), TrendsState::Accountant);
    EXPECT_TRUE(Hud().trends->accountantMenu->IsShown());
}

// The research lesson's last word reveals the shop and the boosts; it must not keep them shut.
TEST_F(Tutorial, BoostsOpenAtOnceAfterTheResearchPanelCloses) {
    PlayUntil(
        [] {
            return Lesson<OnboardingUpgradeItem>() &&
                   Lesson<OnboardingUpgradeItem>()->CurrentState() == UpgradeItemState::Exit;
        },
        "the research under way");
    TapNow("close");
    TapNow("tabs/boosts");
    EXPECT_TRUE(Hud().boostsDialog->IsShown());
    EXPECT_TRUE(HasLearnt("research"));
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

// Nor, if it takes the screen, while the player is tapping away.
TEST_F(Tutorial, NoLessonBeginsUnderAFinger) {
    PlayUntil([] { return HasLearnt("money"); }, "the money");
    // Bare floor, by the second till.
    Vec2 floor = Vec2(GetScreen().size) * Vec2(0.87f, 0.62f);
    driver->Down(0, floor);
    Run(5);
    EXPECT_EQ(RunningLesson(), "");
    driver->Up(0);
    for (int tap = 0; tap < 10; ++tap) {
        driver->Tap(floor);
        Run(0.25);
    }
    EXPECT_EQ(RunningLesson(), "");
    Run(0.5);
    EXPECT_EQ(RunningLesson(), "camera");
}

// A finger already on the screen as the game opens.
class TutorialUnderAFinger : public Tutorial {
protected:
    void SetUp() override {
        afterStart = [this] { driver->Down(0, Vec2(10, 10)); };
        Launch();
    }
};

TEST_F(TutorialUnderAFinger, TheFirstLessonWaitsForItToLift) {
    EXPECT_EQ(RunningLesson(), "");
    driver->Up(0);
    Run(1);
    EXPECT_EQ(RunningLesson(), "welcome");
}

TEST_F(Tutorial, ALessonThatIsDoneAlreadyIsSkipped) {
    // The door is in view from the start: the lesson goes straight to it, and a tap counts at once.
    PlayUntil([] { return RunningLesson() == "camera"; }, "the camera");
    Run(0.3);
    EXPECT_EQ(Lesson<OnboardingCamera>()->CurrentState(), CameraState::Tap);
    EXPECT_FALSE(CanRead("Drag to the right"));
    TapNow("greengrocer/entrance");
    EXPECT_TRUE(Says("2 to go!"));
    // Panned away between the taps, the player is taken back to the door.
    Vec2 screen(GetScreen().size);
    Drag(screen * Vec2(0.8f, 0.8f), screen * Vec2(0.2f, 0.2f));
    EXPECT_FALSE(Find("greengrocer/entrance"));
    Run(1.5);
    TapNow("greengrocer/entrance");
    EXPECT_TRUE(Says("1 to go!"));

    // The player switches the second till to bananas before being asked to.
    PlayUntil([] { return HasLearnt("unlock item"); }, "the bananas");
    Tap("greengrocer/till 2/overlay/details");
    Tap("dropdown");
    Tap(FirstStore().Items()[1]->Name());
    Tap("close");
    Run(5);
    EXPECT_TRUE(HasLearnt("change item"));
    EXPECT_NE(RunningLesson(), "change item");
}

// A player who comes back in the middle of a lesson is welcomed at once, and the lesson waits behind the dialog.
TEST_F(Tutorial, TheWelcomeBackWaitsForNoLesson) {
    PlayUntil([] { return RunningLesson() == "research"; }, "the research");
    Run(1);
    ASSERT_TRUE(CanRead("Better apples"));
    Leave(300);
    EXPECT_TRUE(CanRead("You were away"));
    EXPECT_FALSE(CanRead("Better apples"));
    Tap("close");
    Run(0.2);
    EXPECT_FALSE(CanRead("You were away"));
    EXPECT_TRUE(CanRead("Better apples"));
}

TEST_F(Tutorial, ProgressThatCannotBeReadIsKeptAsideAndTheLessonsCanBeTakenAgain) {
    patience = 90;
    PlayUntil([] { return HasLearnt("thief"); }, "the thief");
    size_t tills = GetBusiness()->Stores()[0]->UnlockedTills().size();
    Quit();
    beforeStart = [] { Settings().SetString("onboarding", "{broken"); };
    Launch();
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("onboarding_kept_1")));
    EXPECT_EQ(Settings().GetString("onboarding_kept_1"), "{broken");
    EXPECT_EQ(GetBusiness()->Stores()[0]->UnlockedTills().size(), tills);
    PlayUntil([] { return HasLearnt("thief"); }, "the thief again");
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

// A lesson that cannot be read is taken again, and the others keep what was learnt.
TEST_F(Tutorial, OneLessonThatCannotBeReadLeavesTheOthersLearnt) {
    Run(1);
    Quit();
    std::string text = "[{\"Complete\": true}, null";
    for (int lesson = 0; lesson < 60; ++lesson) text += ", {\"Complete\": true}";
    text += "]";
    beforeStart = [&] { Settings().SetString("onboarding", text); };
    Launch();
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(AllOf(HasSubstr("/1 cannot"), HasSubstr("onboarding_kept_1"))));
    EXPECT_EQ(Settings().GetString("onboarding_kept_1"), text);
    const auto& steps = Singleton::Get<Onboarding>()->Steps();
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]->Complete(), i != 1) << i;
}

TEST_F(Tutorial, ALessonWhoseSceneGoesAwayLetsGoAndBeginsAgainWithIt) {
    PlayUntil([] { return RunningLesson() == "queue"; }, "the queue");
    Scenes::Register("elsewhere", [] {});
    auto loader = FindInScene<AsyncLevelLoader>();
    loader->Load("elsewhere", {});
    Run(1);
    EXPECT_FALSE(Restriction::Get(Restriction::OnboardingStep, Restriction::None));
    loader->Load(GetBusiness()->Locations()[0]->scene, {});
    PlayUntil([] { return HasLearnt("queue"); }, "the end of the lesson");
}

}  // namespace
}  // namespace vestiq
