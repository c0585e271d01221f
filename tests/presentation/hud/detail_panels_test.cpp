/*
 * Checks the panels for tills, items and the manager by playing them. A test opens a panel through
 * ui, taps targets by label or name, then compares the text on screen and the state of the
 * simulation behind it. Fake adverts, shop and sound record what the panels ask of them, and a
 * video counts as watched only when the test calls the stored reward. The research and level sums
 * are checked first, on their own, with no display.
 */
#include "presentation/details/item_details_ui.h"
#include "presentation/details/manager_details_ui.h"
#include "presentation/details/research_skip.h"
#include "presentation/details/till_details_ui.h"
#include "presentation/hud/display_fixture.h"

namespace vestiq {
namespace {

using namespace testing;
using DetailPanelsTest = DisplayTest;

// One skip is 300 for short waits and grows to 900 for 3600 left, a quarter of it, which fits
// leastAdverts = 4. The gem price is 5 for each skip still needed, rounded up: 500 left takes two
// skips of 300, so 10 gems, and 3600 takes four of 900, so 20.
TEST(ResearchSkipTest, AdvertsSkipWholeChunksAndGemsStandInForThem) {
    for (auto [timeLeft, skip, gems] : {std::tuple(30.0, 300.0, 5.0), {500, 300, 10}, {3600, 900, 20}}) {
        ResearchSkip research{.timeLeft = timeLeft, .upgradeTime = 3600, .chunk = 300, .leastAdverts = 4};
        EXPECT_EQ(research.GetAdSpeedUp(), skip) << timeLeft;
        EXPECT_EQ(research.GetGemCost(5), gems) << timeLeft;
    }
}

// Levels count from 0 here, so going from 23 to 24 reaches the 25th and is big, while 24 to 30
// passes no milestone. After the 100th the next is the 200th, which is why 99 to 150 is not big.
TEST(LevelPanelTest, MilestonesComeEvery25LevelsAndThenEvery100) {
    for (auto [from, to, big] :
         {std::tuple(23, 24, true), {24, 30, false}, {98, 99, true}, {99, 150, false}, {150, 199, true}}) {
        EXPECT_EQ(LevelPanel::IsBigUpgrade(from, to), big) << from;
    }
    // The bar shows progress since the last milestone: level 4 is the fifth of 25, so 0.2, and
    // level 149 is the 150th, halfway from 100 to 200. On a milestone it starts again from 0.
    for (auto [level, fill] : {std::pair(4, 0.2f), {24, 0}, {99, 0}, {149, 0.5f}})
        EXPECT_FLOAT_EQ(LevelPanel::FillAmount(level), fill);
}

TEST_F(DetailPanelsTest, ATillIsUpgradedByTheChosenStepAndCelebratesAMilestone) {
    struct View : ITillAppearance {
        int celebrations = 0;
        void OnBigUpgrade() override { ++celebrations; }
    };
    auto view = Object::Create("view")->Add<View>();
    TillAt(0)->SetAppearance(view);
    ui->OpenTillDetails(TillAt(0));
    TapOn("Max");
    // With too little money, "Max" still quotes a single level and its price, and the button is
    // disabled.
    EXPECT_THAT(Read(), AllOf(HasSubstr("Level 1\n$5 per Order\n+$5\n"), HasSubstr("Upgrade $100\n")));
    EXPECT_FALSE(CanUse("upgrade"));

    store->SetStoreMoney(1e5);
    TapOn("x10");
    TapOn("upgrade");
    EXPECT_EQ(TillAt(0)->Level(), 10);
    // Contains compares whole names, so "upgradeTillBig" would not pass for "upgradeTill". Ten
    // levels stop short of the 25th, hence the plain sound.
    EXPECT_THAT(sound.played, AllOf(Contains("upgradeTill"), Not(Contains("upgradeTillBig"))));
    TapOn("Max");
    TapOn("upgrade");
    EXPECT_FALSE(TillAt(0)->CanUpgrade(1));
    EXPECT_THAT(sound.played, Contains("upgradeTillBig"));

    // The sound plays at once, but the till's own celebration is held back until the panel closes
    // and no longer covers it.
    EXPECT_EQ(view->celebrations, 0);
    TapOn("close");
    EXPECT_EQ(view->celebrations, 1);
    EXPECT_THAT(tutorial.events, IsSupersetOf({OnboardingEvent::OpenTillDetails, OnboardingEvent::CloseTillDetails}));
}

TEST_F(DetailPanelsTest, SteppingGoesRoundTheTillsAndOnlyAChoiceChangesAnItem) {
    Open(3);
    ui->OpenTillDetails(TillAt(0));
    // Going back from the first of three tills wraps round to the third.
    TapOn("previous");
    EXPECT_THAT(Read(), AllOf(HasSubstr("Till 3"), HasSubstr(ItemAt(2)->Name())));
    TapOn("dropdown");
    TapOn(ItemAt(1)->Name());
    // Stepping on from the third till wraps to the first. Its item must be untouched, since the
    // choice was made while the third was shown.
    TapOn("next");
    EXPECT_EQ(ui->tillDetails->GetTill(), TillAt(0));
    EXPECT_EQ(TillAt(0)->GetItem(), ItemAt(0));
    EXPECT_EQ(TillAt(2)->GetItem(), ItemAt(1));
}

TEST_F(DetailPanelsTest, TheAccountantMarksTheBestItemAndTheBestSetupShowsItsBonus) {
    ui->OpenTillDetails(TillAt(0));
    EXPECT_THAT(Read(), Not(AnyOf(HasSubstr("*"), HasSubstr("(x2)"))));
    store->DoHireAccountant();
    tutorial.toLearn.erase(Lesson::Trends);
    // The star marks the best item, and the bonus stands beside the basic $5 instead of being
    // multiplied into it.
    EXPECT_THAT(Read(), AllOf(HasSubstr(ItemAt(0)->Name() + "*"), HasSubstr("$5 per Order (x2)")));
}

// After a prestige the store takes twice what its tills and its manager bring in, and each panel says so.
TEST_F(DetailPanelsTest, EverySumIsWhatItBringsTheStoreAfterAPrestige) {
    store->ResetStore();
    // The sums below rest on this factor of 2. Only income is doubled: an order goes from $5 to
    // $10, while an upgrade still costs $100.
    ASSERT_EQ(store->EarningBonus(), 2);
    ui->OpenTillDetails(TillAt(0));
    TapOn("Max");
    EXPECT_THAT(Read(), AllOf(HasSubstr("Level 1\n$10 per Order\n+$10\n"), HasSubstr("Upgrade $100\n")));
    TapOn("close");
    ui->OpenItemDetails(ItemAt(0));
    EXPECT_THAT(Read(), AllOf(HasSubstr("$10 per sale ($20)"), HasSubstr("Upgrade $100")));
    TapOn("close");
    ui->OpenManagerDetails(manager);
    EXPECT_THAT(Read(), HasSubstr("Capacity: $200 (2.2K)"));
}

TEST_F(DetailPanelsTest, ResearchIsCutShortByAVideoOrByGems) {
    Patch("store-balance", R"({"rewardedVideoItemUpgradeFastForward": 40})");
    Open(2);
    store->SetStoreMoney(100);
    ui->OpenItemDetails(ItemAt(0));
    EXPECT_THAT(Read(), HasSubstr("Level 1/3\n$5 per sale ($10)\n2 seconds per sale (2)\nResearch Time: 1m\n"));
    TapOn("Upgrade $100");
    TapOn("next");
    EXPECT_FALSE(CanUse("Another item is being upgraded"));
    // With two items open, a second step leads back to the one under research.
    TapOn("next");

    TapOn("Watch ad to skip 40s");
    EXPECT_THAT(adverts.placements, ElementsAre("item_upgrade"));
    // The fake keeps the callback without running it, so this call is the moment the video ends.
    // It takes 40 seconds off a research of one minute, and what is left is less than one more
    // skip, so the next video would finish it.
    adverts.reward();
    EXPECT_THAT(Read(), HasSubstr("Watch ad to finish\n1\n"));
    adverts.ready = false;
    // Without a video ready this tap must do nothing, which is why just one placement is recorded
    // further down.
    TapOn("Loading Video");
    TapOn("gems");
    EXPECT_THAT(adverts.placements, SizeIs(1));
    // With no gems the tap leads to the shop and leaves the research running.
    EXPECT_THAT(shop.calls, ElementsAre("short of gems"));
    EXPECT_EQ(ItemAt(0)->Level(), 0);

    business->SetGems(1);
    TapOn("gems");
    EXPECT_EQ(ItemAt(0)->Level(), 1);
    EXPECT_EQ(business->Gems(), 0);
    EXPECT_FALSE(FindTarget("gems"));
}

TEST_F(DetailPanelsTest, TheFirstResearchesAreSkippedForNothing) {
    struct Generous : IOnboarding {
        double FreeItemUpgradeSkips() const override { return 2; }
    };
    Provide<IOnboarding, Generous>();
    store->SetStoreMoney(200);
    ui->OpenItemDetails(ItemAt(0));
    for (int level = 0; level < 2; ++level) {
        TapOn("upgrade");
        EXPECT_FALSE(FindTarget("upgrade"));
        // The gem price reads 0 while free skips last. Tapping it ends the research, so the next
        // round finds the upgrade button again.
        TapOn("0");
    }
    EXPECT_THAT(Read(), HasSubstr("Level 3/3\n$15 per sale\n2 seconds per sale\nResearch Time: N/A\nMax Level"));
}

TEST_F(DetailPanelsTest, TheManagerIsBoostedByAVideo) {
    ui->OpenManagerDetails(manager);
    EXPECT_THAT(
        Read(),
        HasSubstr(
            "Capacity: $100 (1.1K)\nTravel Time: 2s (2s)\nTill Processing Time: 1s (1s)\nTotalling Time: 3s (3s)"));
    TapOn("Capacity x2");
    EXPECT_THAT(Read(), HasSubstr("Watch a video to get a x2 capacity boost for 5m!\n0s\n10m maximum boost time"));
    TapOn("Watch");
    adverts.reward();
    TapOn("close");
    // The boost is shown as a factor next to the capacity, whose own figure stays as it was.
    EXPECT_THAT(Read(), HasSubstr("Capacity: $100 (1.1K) (x2)"));
    EXPECT_THAT(tutorial.events,
                IsSupersetOf({OnboardingEvent::OpenManagerBoostMenu, OnboardingEvent::FinishManagerBoostOnboarding}));
}

}  // namespace
}  // namespace vestiq
