#include <set>

#include <nlohmann/json.hpp>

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

    // The icon of the hand on the canvas of that name that is showing, if any.
    static Ref<Object> ShownHand(const std::string& canvasName) {
        for (const auto& canvas : FindAllInScene<Canvas>()) {
            Ref<Object> object = canvas->GetObject();
            if (object->Name() != canvasName || !object->IsActiveInScene()) continue;
            for (const auto& child : object->Children()) {
                if (child->IsActive()) return child;
            }
        }
        return nullptr;
    }
    // Where the tip of its finger is now, as the driver counts points: a little above the bottom of the icon.
    Vec2 Fingertip(Ref<Object> hand) const {
        See();
        Rect drawn = Place(hand).ScreenRect();
        return FlipVertically(Vec2(drawn.Centre().x, drawn.min.y + 8 * Canvas::ScreenDensity()));
    }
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

// A player who has seen the carrots' price and taps it as the research lesson's card comes up over it buys the carrots;
// once the card has been up a moment, it is the card that takes a tap there.
TEST_F(Tutorial, ATapOnAPriceAsALessonsCardComesUpOverItBuysWhatThePlayerSaw) {
    leaveAlone = "research";
    PlayUntil([] { return HasLearnt("change item"); }, "the change of item");
    const Item& carrots = *FirstStore().Items()[2];
    FirstStore().SetMoney(carrots.UnlockCost() * 1.5);
    const std::string sign = "greengrocer/item 3/overlay/details";
    std::optional<Sight::Target> seen;
    for (int frame = 0; RunningLesson() != "research"; ++frame) {
        if (frame == 60 * 30) Fail("the research lesson never began");
        seen = Find(sign);
        driver->Frame();
    }
    ASSERT_TRUE(seen);
    Rect card = Place(Lesson<OnboardingUpgradeItem>()->panel->Find("card")).ScreenRect();
    ASSERT_TRUE(card.Contains(FlipVertically(seen->at))) << "the card does not come up over the price";
    driver->Tap(seen->at);
    EXPECT_TRUE(carrots.Unlocked());

    Run(1);
    driver->Tap(seen->at);
    Run(0.5);
    EXPECT_FALSE(Hud().itemDetails->IsShown());
    EXPECT_TRUE(CanRead("Better apples"));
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

// Wherever the hand is in its bob, a tap at its fingertip opens the till; inside, the hand and Hazel lead the way.
TEST_F(Tutorial, TheChangeItemLessonPointsAtWhatOpensTheTillAndLeadsThroughItsList) {
    leaveAlone = "change item";
    PlayUntil([] { return HasLearnt("unlock item"); }, "the bananas");
    WaitForLesson("change item");
    Run(1);
    Ref<Object> hand = ShownHand("arrow");
    ASSERT_TRUE(hand);
    Vec2 highest(0, 1e9f);
    for (int sample = 0; sample < 25; ++sample, Run(0.05)) {
        auto sign = Find("greengrocer/till 2/overlay/details");
        ASSERT_TRUE(sign);
        Vec2 tip = Fingertip(hand);
        EXPECT_TRUE(sign->rect.Contains(tip)) << "sample " << sample;
        if (tip.y < highest.y) highest = tip;
    }
    driver->Tap(highest);
    ASSERT_TRUE(Hud().tillDetails->IsShown());

    struct Guide {
        const char* target;
        const char* words;
    };
    for (const Guide& guide :
         {Guide{"dropdown", "choose Bananas"}, Guide{"option", "choose Bananas"}, Guide{"close", "Close the panel"}}) {
        Run(0.5);
        EXPECT_TRUE(CanRead(guide.words)) << guide.target;
        Ref<Object> inPanel = ShownHand("hand");
        ASSERT_TRUE(inPanel) << guide.target;
        auto control = Find(guide.target);
        ASSERT_TRUE(control) << guide.target;
        Vec2 tip = Fingertip(inPanel);
        EXPECT_TRUE(control->rect.Contains(tip)) << guide.target;
        driver->Tap(tip);
    }
    Run(0.5);
    EXPECT_FALSE(Hud().tillDetails->IsShown());
    EXPECT_EQ(FirstStore().Tills()[1]->GetItem()->Index(), 1);
    EXPECT_TRUE(Says("Perfect!"));
}

// However near the lesson's camera comes, the hand over the thief points at him, and a tap at its fingertip catches
// him.
TEST_F(Tutorial, TheHandOverTheThiefIsWhereATapCatchesHim) {
    leaveAlone = "thief";
    PlayUntil([] { return HasLearnt("research"); }, "the research");
    WaitForLesson("thief");
    PlayUntil([] { return Says("press on the thief"); }, "the thief in view");
    Run(1.5);
    Ref<Object> hand = ShownHand("arrow");
    ASSERT_TRUE(hand);
    auto onTheThief = [&](Vec2 point) {
        return std::ranges::any_of(See().targets, [&](const auto& target) {
            return target.enabled && target.path.find("thief") != std::string::npos && target.rect.Contains(point);
        });
    };
    for (int sample = 0; sample < 25; ++sample, Run(0.05)) EXPECT_TRUE(onTheThief(Fingertip(hand))) << sample;
    driver->Tap(Fingertip(hand));
    EXPECT_TRUE(Says("Got you!"));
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
    // Hazel's gems are there as she says so.
    EXPECT_TRUE(Says("You shall have some of mine"));
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
    TapNow("tabs/boosts");
    EXPECT_TRUE(Hud().boostsDialog->IsShown());
    EXPECT_TRUE(HasLearnt("research"));
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

// The free skip finishes the one research it was offered for, however soon the finger comes down again, and a research
// that is over offers no skip.
TEST_F(Tutorial, ASkipOfResearchAddsOneLevelAndAFinishedOneOffersNone) {
    leaveAlone = "research";
    PlayUntil([] { return HasLearnt("change item"); }, "the change of item");
    WaitForLesson("research");
    const Item& apples = *FirstStore().Items().front();
    FirstStore().SetMoney(1000);
    Tap("greengrocer/item 1/overlay/details");
    Tap("upgrade");
    ASSERT_TRUE(apples.IsUpgrading());
    Run(0.5);
    auto gems = Find("gems");
    ASSERT_TRUE(gems);
    driver->Tap(gems->at);
    driver->Tap(gems->at);
    Run(0.1);
    EXPECT_EQ(apples.Level(), 1);
    EXPECT_FALSE(apples.IsUpgrading());

    Run(1);
    Tap("upgrade");
    ASSERT_TRUE(apples.IsUpgrading());
    Run(apples.UpgradeTimer().TimeLeft() - 2);
    while (apples.IsUpgrading()) {
        if (Find("gems")) EXPECT_FALSE(CanRead("Time: 0s")) << "a research still under way reads as finished";
        driver->Frame();
    }
    driver->Frame();
    EXPECT_EQ(apples.Level(), 2);
    EXPECT_FALSE(Find("gems"));
    EXPECT_FALSE(CanRead("Watch ad"));
}

// The list of stores shows with the words that ask for it, and the first tap on the bakery counts.
TEST_F(Tutorial, TheNewStoreLessonLeavesTheListOfStoresInReach) {
    leaveAlone = "new store";
    patience = 90;
    PlayUntil([] { return HasLearnt("trends"); }, "the trends");
    patience = 7 * 86400;
    PlayUntil([] { return RunningLesson() == "new store"; }, "the new store");
    Tap("Map");
    Run(1);
    EXPECT_TRUE(CanRead("Choose it from the list"));
    TapNow("stores/bakery");
    Run(0.5);
    EXPECT_TRUE(Find("Unlock"));
}

// The halfway ribbon waits for a moment with no panel up, and then tells of the store as it is.
TEST_F(Tutorial, TheHalfwayRibbonSaysHowManyTillsAndShelvesAreOpen) {
    struct Case {
        size_t tills, items;
        bool underAPanel;
        const char* line;
    };
    for (const Case& opened : {Case{4, 4, false, "Four tills, four shelves, and room"},
                               Case{4, 5, true, "Four tills, five shelves, and room"}}) {
        // A new game in which all has been learnt but this.
        Kill();
        std::filesystem::remove_all(options.data);
        afterStart = [] {
            auto tutorial = Singleton::Get<Onboarding>();
            std::vector<OnboardingStep::Progress> learnt;
            for (const auto& step : tutorial->Steps())
                learnt.push_back({.complete = step->completion != "Halfway there!"});
            tutorial->Deserialize(JsonArchive::WriteValue(learnt));
        };
        Launch();
        Store& store = FirstStore();
        store.SetMoney(1e12);
        if (opened.underAPanel) Hud().OpenItemDetails(store.Items().front());
        for (size_t till = 1; till < opened.tills; ++till) store.Tills()[till]->Unlock();
        for (size_t item = 1; item < opened.items; ++item) store.Items()[item]->Unlock();
        Run(1);
        if (opened.underAPanel) {
            EXPECT_FALSE(CanRead("Halfway there!"));
            Tap("close");
            Run(1);
        }
        EXPECT_TRUE(CanRead("Halfway there!")) << opened.line;
        EXPECT_TRUE(CanRead(opened.line)) << opened.line;
    }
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

// Hazel's gems come with the research lesson, so a record of that lesson that cannot be read is not a second gift.
TEST_F(Tutorial, AResearchLessonThatCannotBeReadGivesNoGemsAgain) {
    PlayUntil([] { return HasLearnt("research"); }, "the research");
    double gems = GetBusiness()->Gems();
    const auto& steps = Singleton::Get<Onboarding>()->Steps();
    auto research = std::ranges::find(steps, std::string("research"), &OnboardingStep::completion) - steps.begin();
    Quit();
    beforeStart = [research] {
        auto progress = JsonArchive::Json::parse(Settings().GetString("onboarding"));
        progress[research] = nullptr;
        Settings().SetString("onboarding", progress.dump());
    };
    Launch();
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("onboarding_kept_1")));
    Run(1);
    EXPECT_TRUE(HasLearnt("research"));
    EXPECT_NE(RunningLesson(), "research");
    PlayUntil([] { return HasLearnt("research") && FirstStore().Items().front()->Level() > 0; }, "the apples");
    EXPECT_EQ(GetBusiness()->Gems(), gems);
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
