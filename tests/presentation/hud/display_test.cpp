/*
 * Tests the parts of the display that stay on screen: counters, pips, the store cycler, the dial,
 * the shop buttons and the debug controls. Most tests change the store or business directly, let
 * frames pass, and read what the display made of it. Reading and tapping by label first run 0.6
 * seconds, while Step gives a single frame, so tests that catch something halfway use Step or Run.
 * One test also checks that a modal lesson keeps panels shut.
 */
#include "content/hud/display.h"

#include "engine/core/application.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "presentation/details/till_details_ui.h"
#include "presentation/hud/best_setup_dial.h"
#include "presentation/hud/currency_text.h"
#include "presentation/hud/display_fixture.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

using namespace testing;

TEST_F(DisplayTest, MoneyCountsUpInHalfASecondOfRealTime) {
    // With game time stopped, the counter can move only if it follows real time.
    Time::SetScale(0);
    store->SetStoreMoney(3000);
    business->SetGems(1500);
    Step();
    Run(0.25);
    // Halfway through the half second, 1500 of the 3000 are shown. Read() then waits long enough
    // for the count to end.
    EXPECT_NEAR(ui->money->Current(), 1500, 1);
    EXPECT_THAT(Read(), HasSubstr("\n$3K\n1.5K\n"));
}

TEST_F(DisplayTest, PipsAnnounceWhatCanBeDone) {
    auto pips = [&] {
        // The pips are brought up to date by a frame, so one has to pass between a change and the
        // check.
        Step();
        return std::vector{ui->storesPip->IsActive(), ui->resetPip->IsActive(), ui->upgradesPip->IsActive(),
                           ui->boostsPip->IsActive()};
    };
    EXPECT_THAT(pips(), Each(false));
    store->SetStoreMoney(500);
    EXPECT_THAT(pips(), ElementsAre(true, false, true, false));
    // At 1000 the first prestige, priced at $1K, can be paid for too, which lights the second pip.
    store->SetStoreMoney(1000);
    business->boosts->Add(Boost("boost-revenue-x2-1h"));
    EXPECT_THAT(pips(), Each(true));
}

TEST_F(DisplayTest, TheCyclerAppearsWithASecondStoreAndGoesRound) {
    EXPECT_FALSE(FindTarget("next store"));
    store->SetStoreMoney(500);
    business->Stores()[1]->Unlock();
    TapOn("next store");
    EXPECT_THAT(Read(), HasSubstr("Bakery"));
    // Only unlocked stores take part: with two of them, the second step is already back at the
    // first.
    TapOn("next store");
    EXPECT_EQ(business->CurrentStore(), store);
    TapOn("previous store");
    EXPECT_EQ(business->CurrentStore(), business->Stores()[1]);
}

TEST_F(DisplayTest, TheDialWaitsForItsLessonAndCelebratesTheBestSetupOnce) {
    Patch("customers", R"({"customersPerSecond": 0.25})");
    // The needle's angle is read from the direction of its x axis after rotation.
    auto needle = [&] {
        return Degrees(
            std::atan2(Affine::Of(*ui->dial->healthDial).xAxis.y, Affine::Of(*ui->dial->healthDial).xAxis.x));
    };
    Settle();
    // The setup is already the best, yet the needle rests at its low end until the lesson is out
    // of the way.
    EXPECT_EQ(ui->dial->CurrentHealth(), 1);
    EXPECT_NEAR(needle(), -100, 0.1);

    tutorial.toLearn.erase(Lesson::Trends);
    EXPECT_THAT(Read(), HasSubstr("$2.5/s")) << "a sale of 5 every four seconds, doubled";
    EXPECT_NEAR(needle(), 100, 0.1);
    // Many frames pass at full health, but the sound marks only the arrival there.
    EXPECT_THAT(sound.played, Contains("bestSetup").Times(1));

    business->SetCurrentStore(business->Stores()[1]);
    EXPECT_THAT(Read(), HasSubstr("$0/s"));
    EXPECT_NEAR(needle(), -100, 0.1) << "a locked store has no best rate";
    EXPECT_FALSE(ui->dial->maxHealthFX->IsRunning());
}

// The figures are what reaches the store: a prestige to x2 and a running x3 revenue bonus multiply them.
TEST_F(DisplayTest, TheDialAndTheTillPanelShowTheRateWithTheEarningBonus) {
    Patch("customers", R"({"customersPerSecond": 0.25})");
    tutorial.toLearn.erase(Lesson::Trends);
    auto rates = [&] {
        std::string dial = Read();
        ui->OpenTillDetails(TillAt(0));
        std::string panel = Read();
        // Closes the panel so that the next call reads the dial without it.
        TapOn("close");
        return dial + panel;
    };
    EXPECT_THAT(rates(), AllOf(HasSubstr("\n$2.5/s\n"), HasSubstr("\n$2.5 / second\n")));
    store->ResetStore();
    EXPECT_THAT(rates(), AllOf(HasSubstr("\n$5/s\n"), HasSubstr("\n$5 / second\n")));
    store->DoActivateRewardedVideoBonus();
    EXPECT_THAT(rates(), AllOf(HasSubstr("\n$15/s\n"), HasSubstr("\n$15 / second\n")));
}

TEST_F(DisplayTest, AModalLessonKeepsEveryPanelShutButItsOwn) {
    auto lesson = Object::Create("lesson")->Add<Restriction>();
    lesson->flags = Restriction::OnboardingStep | Restriction::OnboardingModal | Restriction::OnboardingChangeItem;
    // Compared as a whole with the text after all the attempts, so a panel that opened in any of
    // them would show.
    std::string before = Read();
    // TapOn throws for a target that can't be reached, so the buttons stay within reach and it is
    // the opening that is refused.
    for (const char* button : {"upgrades", "prestige", "boosts", "trends", "settings"}) TapOn(button);
    ui->OpenItemDetails(ItemAt(0));
    ui->OpenManagerDetails(manager);
    EXPECT_FALSE(ui->OpenMarketingMenu());
    EXPECT_FALSE(ui->OpenRewardedVideoBonusMenu());
    EXPECT_EQ(Read(), before);

    // The lesson's OnboardingChangeItem flag lets this one panel through, and once open it counts
    // as a full-screen panel itself.
    ui->OpenTillDetails(TillAt(0));
    EXPECT_TRUE(ui->tillDetails->IsShown());
    EXPECT_TRUE(Restriction::Get(Restriction::FullScreenUI, Restriction::None));
}

TEST_F(DisplayTest, EachShopButtonAsksForItsCategory) {
    for (const auto& button : ui->shopButtons) Tap(Place(button).ScreenRect().Centre());
    EXPECT_THAT(shop.calls, ElementsAre("open money", "open gems", "open "));
}

TEST_F(DisplayTest, OnlyADebugBuildHasTheMoneyAndSpeedControls) {
    for (bool debug : {false, true}) {
        // The old display goes before the new one is built, and the debug flag is set in between,
        // so that it holds during the build.
        ui->GetObject()->Destroy();
        Step();
        GetApplication().isDebugBuild = debug;
        world.BuildWhole([this] { ui = BuildDisplay(business); });
        Step();
        ASSERT_EQ(FindTarget("+$").has_value(), debug);
    }
    store->SetStoreMoney(100);
    GetInput().Press(0, FindTarget("+$")->at);
    GetInput().Press(1, FindTarget("-$")->at);
    Step();
    Step();
    // Both buttons are held for two frames. Each frame adds a tenth, 100 to 110 to 121, and the
    // other button has no effect.
    EXPECT_DOUBLE_EQ(store->Money(), 121) << "adding wins";
    GetInput().CancelTouches();
    Step();
    Drag(FindTarget("slider")->at, {539, 130});
    EXPECT_NEAR(business->TimeMultiplier(), 1000, 1e-6);
}

}  // namespace
}  // namespace vestiq
