/*
 * Plays through the dialogs of the display: video offers, prestige, upgrades, trends, settings,
 * the welcome after an absence, and boosts. Each test opens its dialog by a tap or a call on ui,
 * acts on it by label, and reads the result from the screen, the store or the fake ports. The
 * fakes remember calls for the whole test, so a check on them has to allow for earlier steps. The
 * welcome tests use Restriction objects to stand in for other panels that hold a dialog back.
 */
#include "engine/core/frame_time.h"
#include "presentation/boosts/boost_inventory.h"
#include "presentation/dialogs/prestige_menu.h"
#include "presentation/dialogs/trends_menu.h"
#include "presentation/dialogs/upgrades_menu.h"
#include "presentation/dialogs/welcome_back_ui.h"
#include "presentation/hud/display_fixture.h"
#include "presentation/sound/audio.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

using namespace testing;
using DialogsTest = DisplayTest;

// The three offers share one menu type, so a single run of steps serves them all: no video ready,
// video watched, reward given, menu closed.
TEST_F(DialogsTest, EachOfferShowsItsVideoAndItsBarRisesWithTheReward) {
    struct Case {
        std::function<void()> open;
        Ref<VideoOfferMenu> menu;
        std::string placement;
        OnboardingEvent event;
    };
    // The accountant's offer is reached from inside the trends dialog, so it needs two taps.
    auto openAccountant = [&] {
        TapOn("trends");
        TapOn("Accountant");
    };
    for (const Case& offer :
         {Case{[&] { ui->OpenMarketingMenu(); }, ui->marketingMenu, "marketing",
               OnboardingEvent::FinishMarketingOnboarding},
          Case{[&] { ui->OpenRewardedVideoBonusMenu(); }, ui->revenueBoostMenu, "profit_bonus",
               OnboardingEvent::FinishBoostOnboarding},
          Case{openAccountant, ui->trends->accountantMenu, "accountant", OnboardingEvent::FinishTrendsOnboarding}}) {
        SCOPED_TRACE(offer.placement);
        adverts.ready = false;
        offer.open();
        TapOn("Loading Video");
        // Earlier offers have left their placements in the list, so this looks for the current one
        // and doesn't expect an empty list.
        EXPECT_THAT(adverts.placements, Not(Contains(offer.placement)));
        adverts.ready = true;
        TapOn("Watch");
        EXPECT_EQ(adverts.placements.back(), offer.placement);
        EXPECT_THAT(tutorial.events, Contains(offer.event));

        // Thirty rewards in a row are meant to fill the bar. One frame later it has barely moved,
        // and within two seconds it is nearly full, which shows that it climbs smoothly instead of
        // jumping.
        for (int i = 0; i < 30; ++i) adverts.reward();
        Step();
        EXPECT_THAT(offer.menu->progress->FillAmount(), AllOf(Gt(0), Lt(0.2)));
        Run(2);
        EXPECT_GT(offer.menu->progress->FillAmount(), 0.98);
        // A tap in the corner, away from the menu, closes it.
        Tap({5, 5});
        EXPECT_FALSE(offer.menu->IsShown());
    }
}

TEST_F(DialogsTest, APrestigeIsPaidForOrOffersTheShopAndTheLastOneOffersNothing) {
    TapOn("prestige");
    // Without the money, the tap asks the shop for help and must not raise the store's level.
    TapOn("Prestige\n$1K");
    EXPECT_THAT(shop.calls, ElementsAre("short of money"));
    EXPECT_EQ(store->Level(), 0);

    store->SetStoreMoney(1000);
    TapOn("Prestige\n$1K");
    EXPECT_EQ(store->Money(), 0);
    store->SetStoreMoney(5000);
    TapOn("x2");
    TapOn("Prestige\n$5K");
    TapOn("x4");
    // EndsWith proves that nothing follows the current multiplier, neither a next one nor a price.
    EXPECT_THAT(Read(), EndsWith("is at its maximum prestige level!\nNow\nx4\n"));
}

TEST_F(DialogsTest, AnUpgradeLeavesTheListOnceItIsBought) {
    auto cheapest = store->GetUpgradeManager()->Upgrades().front();
    // The rows are looked up afresh on each call, because a purchase changes the list.
    auto rows = [&] { return ui->upgrades->list->GetAllInChildren<UpgradeMenuItem>(); };
    store->SetStoreMoney(cheapest->cost);
    TapOn("upgrades");
    Settle();
    size_t offered = rows().size();
    EXPECT_THAT(Read(), HasSubstr(ItemAt(0)->Name() + " " + FindUpgrade("item-price")->data->Description()));
    // A row out of view keeps its place in the list and only has its content switched off, so
    // rows() still counts it.
    EXPECT_FALSE(rows().back()->GetObject()->Child(0)->IsActive()) << "out of view";

    // Tapped by position, since the rows' buttons can share a label.
    Tap(Place(rows().front()->button).ScreenRect().Centre());
    EXPECT_TRUE(cheapest->purchased);
    EXPECT_EQ(rows().size(), offered - 1);
    // The store was given exactly the price of one upgrade, so the row that is now first can't be
    // afforded.
    EXPECT_FALSE(rows().front()->button->interactable);

    // Leaves the list scrolled to its end. On reopening it must be back at the top, where y is 1.
    ui->upgrades->scrollRect->SetNormalizedPosition({});
    TapOn("close");
    TapOn("upgrades");
    EXPECT_EQ(rows().size(), offered - 1);
    EXPECT_EQ(ui->upgrades->scrollRect->NormalizedPosition().y, 1);
}

TEST_F(DialogsTest, ATrendShowsWholePerCentsForUnlockedItemsOnly) {
    TapOn("trends");
    auto rows = ui->trends->container->GetAllInChildren<TrendItemUI>();
    ASSERT_THAT(rows, SizeIs(store->Items().size()));
    // A locked item still gets its row, with a lock in place of the figure.
    EXPECT_TRUE(rows[1]->lockImage->IsRunning() && !rows[1]->value->IsRunning());
    TrendItemUI& row = *rows[0];
    // A weight is shown as its distance from 1. For 0.755 that is 24.5 per cent below, shown as
    // -24% and not -25%, and a weight of exactly 1 reads "+0%" in the neutral colour.
    for (auto [weight, text, color] :
         {std::tuple(0.755f, "-24%", row.negative), {1, "+0%", row.neutral}, {1.5f, "+50%", row.positive}}) {
        row.Refresh(weight);
        EXPECT_EQ(row.value->Value(), text);
        EXPECT_EQ(row.value->GetColor(), color);
    }
}

TEST_F(DialogsTest, SettingsPauseTheGameAndSetTheVolumes) {
    auto audio = Object::Create("audio")->Add<Audio>();
    audio->SetEffectsVolume(-10);
    TapOn("settings");
    TapOn("slider");
    // Tapping the slider moves the effects from -10 to about -25, and the music must stay where it
    // was.
    EXPECT_NEAR(audio->GetEffectsVolume(), -25, 0.5);
    EXPECT_EQ(audio->GetMusicVolume(), 0);
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogsTest, AWelcomeWaitsItsTurnKeepsItsFiguresAndDoublesThemExactly) {
    Patch("store-balance", R"({"rewardedVideoVisitMultiplier": 2})");
    store->DoActivateRewardedVideoBonus();
    // Neither an hour that earned nothing nor an absence of five seconds is worth a welcome. Had
    // either been kept, it would appear below in place of the $1.2K.
    ui->WelcomeBack(0, TimeSpan(kHour));
    ui->WelcomeBack(50, TimeSpan(5));
    // A lesson does not hold it back, and another dialog does.
    auto lesson = Object::Create("lesson")->Add<Restriction>();
    lesson->flags = Restriction::OnboardingStep | Restriction::OnboardingModal;
    auto panel = Object::Create("panel")->Add<Restriction>();
    panel->flags = Restriction::FullScreenUI;
    ui->WelcomeBack(1200, TimeSpan(2 * kHour));
    // Arrives while the first welcome is still waiting, and must not replace its figures.
    ui->WelcomeBack(7, TimeSpan(kHour));
    EXPECT_THAT(Read(), Not(HasSubstr("away")));

    panel->Destroy();
    EXPECT_THAT(Read(),
                AllOf(HasSubstr("You were away for 2h"),
                      HasSubstr("made $1.2K while you were gone.\n\nWatch a video for Double Earnings (+$1.2K)")));
    TapOn("Collect");
    ui->WelcomeBack(300, TimeSpan(kHour));
    TapOn("Watch");
    EXPECT_FALSE(ui->welcomeBack->messageBox->IsShown());
    EXPECT_THAT(adverts.placements, ElementsAre("welcome_back"));
    // The dialog itself pays nothing. The reward then adds 300, the shown sum times 2 - 1, and the
    // running revenue bonus must not multiply it again.
    EXPECT_EQ(store->Money(), 0);
    adverts.reward();
    EXPECT_DOUBLE_EQ(store->Money(), 300);
}

TEST_F(DialogsTest, AWelcomeThatIsStillWaitingDoesNotFollowThePlayerToAnotherCurrency) {
    auto map = Object::Create("map")->Add<Restriction>();
    map->flags = Restriction::FullScreenUI;
    ui->WelcomeBack(1200, TimeSpan(kHour));
    // Changing the store drops the waiting welcome. If it stayed, the next one would be ignored,
    // as in the test above, and €30 would not appear.
    business->SetCurrentStore(business->Stores()[2]);
    map->Destroy();
    ui->WelcomeBack(30, TimeSpan(kHour));
    EXPECT_THAT(Read(), HasSubstr("made €30 while"));
}

TEST_F(DialogsTest, AnOwnedBoostIsConfirmedRunsAndLeavesTheList) {
    auto boost = Boost("boost-revenue-x2-1h");
    for (int i = 0; i < 3; ++i) business->boosts->Add(boost);
    auto owned = [&] { return ui->boostsDialog->GetObject()->GetAllInChildren<InactiveBoostButton>().size(); };
    TapOn("boosts");
    EXPECT_THAT(Read(), HasSubstr("No boost is running."));
    TapOn("Use");
    // Closing the confirmation uses nothing up, so all three boosts are still there.
    TapOn("close");
    EXPECT_EQ(owned(), 3U);

    TapOn("Use");
    TapOn("Use Now");
    EXPECT_EQ(owned(), 2U);
    // The boost runs for ten minutes here, whatever its id suggests: a moment after the tap 9m 59s
    // are left, and 600 seconds later it has ended.
    EXPECT_THAT(Read(), HasSubstr("Running\nx2\nx2 revenue in every store\n9m 59s\n"));
    business->Tick(600);
    EXPECT_THAT(Read(), HasSubstr("No boost is running."));

    TapOn("Get Boosts");
    // A permanent boost runs as soon as it is added, with no tap on "Use".
    business->boosts->Add(Boost("boost-revenue-forever"));
    EXPECT_THAT(Read(), ContainsRegex("Running\n\\+50%\n.*\nPermanent\n"));
    EXPECT_THAT(shop.calls, ElementsAre("open boosts"));
}

}  // namespace
}  // namespace vestiq
