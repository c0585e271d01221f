/*
 * Plays the signs, tills, cash and stands of the built location through taps, then checks both the
 * business and what the view shows of it. Where a test needs money or a timer, it sets that in the
 * simulation and lets a step carry it to the view. TapSign reaches buttons that float in the
 * store, and OnScreen gives the point for things that stand in the scene. The recorded sounds and
 * tutorial events tell what a tap did, or that it did nothing.
 */
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "presentation/store/location_fixture.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using StoreViewTest = LocationTest;

// Asks the restriction for full-screen UI instead of looking for a particular panel, so one check
// serves every sign.
bool PanelIsOpen() { return Restriction::Get(Restriction::FullScreenUI, Restriction::None); }

TEST_F(StoreViewTest, AnOverlayUnlocksWhatIsNextInLineAndAfterwardsOpensItsPanel) {
    auto second = grocer.tillOverlays[1];
    EXPECT_EQ(second->level->Value(), "$50");
    EXPECT_EQ(second->buttonModels[0]->GetColor(), second->notInteractable);
    store->SetStoreMoney(500);
    // There is money enough, but the till at index 1 is still locked and comes first, so this one
    // must stay locked.
    TapSign(grocer.tillOverlays[2]->trigger);
    EXPECT_FALSE(TillAt(2)->Unlocked());
    EXPECT_EQ(second->buttonModels[0]->GetColor(), second->affordable);

    // Half a second is too long for a tap, so the till must not be bought.
    Hold(PointOn(second->trigger), 0.5);
    EXPECT_FALSE(TillAt(1)->Unlocked());
    TapSign(grocer.itemOverlays[1]->trigger);
    TapSign(second->trigger);
    // Exactly two sounds, in the order of the purchases: neither the tap out of turn nor the hold
    // may add one.
    EXPECT_THAT(sound.played, ElementsAre("unlockItem", "unlockTill"));
    EXPECT_FALSE(PanelIsOpen());
    EXPECT_EQ(grocer.itemOverlays[1]->level->Value(), "Level 1/3");
    EXPECT_TRUE(grocer.items[1]->itemModel->IsActive());
    EXPECT_TRUE(grocer.tills[1]->upgradeEffect->IsPlaying());
    // The mat takes the colour of the item with the same index as the till.
    EXPECT_EQ(grocer.tills[1]->queueModel->materials[0].color, ItemAt(1)->color);
    EXPECT_TRUE(second->upgradeIcons[0]->IsActiveInScene());
    EXPECT_FALSE(second->upgradeIcons[1]->IsActiveInScene());

    TapSign(second->trigger);
    EXPECT_THAT(Read(), HasSubstr("Till 2"));
}

TEST_F(StoreViewTest, ABurstOfTapsTakesEvenSharesButNeverLessThanAnOrder) {
    Patch("tills", R"({"maxTapsToCollect": 10})");
    manager->TourTimer().Stop();
    auto takenByTap = [&] {
        double before = store->StoreMoney();
        TapSign(grocer.tillOverlays[0]->collect);
        return store->StoreMoney() - before;
    };
    TillAt(0)->SetMoney(1000);
    // A tenth of 1000 is 100, and the second tap of the burst takes the same 100, not a tenth of
    // the 900 left. After 1.1 seconds a new burst begins with 800 in the till, so its share is 80.
    EXPECT_EQ(takenByTap(), 100);
    EXPECT_EQ(takenByTap(), 100);
    Run(1.1);
    EXPECT_EQ(takenByTap(), 80);

    Run(1.1);
    TillAt(0)->SetMoney(7);
    // A tenth of 7 would be 0.7, less than an order, so 5 is taken, then the 2 that are left, then
    // nothing.
    EXPECT_EQ(takenByTap(), 5);
    EXPECT_EQ(takenByTap(), 2);
    EXPECT_EQ(takenByTap(), 0);
    // Three taps on the 1000 and three on the 7 make six, so the tap that took nothing is reported
    // as well.
    EXPECT_THAT(tutorial.events, Contains(OnboardingEvent::TapMoney).Times(6));
}

// Any money at all shows, and what shows can be tapped.
TEST_F(StoreViewTest, OnePileOfCashShowsForTheOrdersInTheTill) {
    // The second number is the index of the one child that may be active. The first pile covers
    // 4.9 and 5, the second 10 and 14.9, and a huge sum stops at index 5. No child has index -1,
    // so an empty till shows no pile and its button's collider is off.
    for (auto [money, pile] : {std::pair{4.9, 0}, {5, 0}, {10, 1}, {14.9, 1}, {1e9, 5}, {0, -1}}) {
        TillAt(0)->SetMoney(money);
        Step();
        for (const auto& child : grocer.tills[0]->cash->Children())
            EXPECT_EQ(child->IsActive(), child->SiblingIndex() == pile) << money;
        EXPECT_EQ(grocer.tills[0]->cashButton->Get<Collider>()->Enabled(), pile >= 0) << money;
    }
}

// The cash on the counter takes the till's money as its label does.
TEST_F(StoreViewTest, ATapOnTheCashOnTheCounterCollectsIt) {
    TillAt(0)->SetMoney(100);
    Step();
    Tap(OnScreen(grocer.tills[0]->cash, {0, 0.2f, 0}));
    EXPECT_LT(TillAt(0)->Money(), 100);
    // The whole balance is compared with what left the till, which works because the store starts
    // this test without money.
    EXPECT_DOUBLE_EQ(store->Money(), 100 - TillAt(0)->Money());
}

TEST_F(StoreViewTest, TapsHurryTheNextCustomerAndTheSaleAndOnlyOneLaneMovesUp) {
    Tap(OnScreen(grocer.view->entrance->GetObject()));
    EXPECT_EQ(customers->CustomersCreated(), 1);
    EXPECT_GT(grocer.view->entrance->whiteness, 0.5f);

    // With a sale this long, the customer from the tap and the two admitted are all still in the
    // queue after 45 seconds. The one served is then due to the tap.
    Patch("items", R"({"saleTime": {"b": {"b": 1000}}})");
    Admit();
    Admit();
    Run(45);
    ASSERT_EQ(TillAt(0)->CustomerCount(), 3);
    EXPECT_EQ(grocer.view->entrance->whiteness, 0);
    auto standing = [&](int place) {
        return FigureOf(TillAt(0)->GetObject()->Child(place)->Get<Customer>())->GetObject()->Position();
    };
    Vec3 first = standing(0), second = standing(1);
    Tap(OnScreen(grocer.tills[0]->queueModel->GetObject()));
    EXPECT_EQ(TillAt(0)->CustomersServed(), 1);
    Run(4);
    // The served customer's child is gone, so child 0 is now the former second, who has not moved.
    // Child 1 is the former third, who has stepped up to the first place. The other lane stays
    // where it was.
    EXPECT_LT(glm::distance(standing(0), second), 0.05f);
    EXPECT_LT(glm::distance(standing(1), first), 0.05f);
}

TEST_F(StoreViewTest, AStandOpensItsOfferAndThenCountsItDown) {
    const auto& stand = grocer.view->boost;
    EXPECT_EQ(stand.text->Value(), "3x Boost!");
    TapSign(stand.trigger);
    EXPECT_TRUE(PanelIsOpen());
    EXPECT_THAT(tutorial.events, Contains(OnboardingEvent::OpenBoostMenu));

    store->DoActivateRewardedVideoBonus();
    Run(1.5);
    EXPECT_EQ(stand.text->Value(), "59m 58s");
    EXPECT_TRUE(stand.active->IsPlaying());
    // Ends the bonus long before its hour is over; the step lets the stand notice.
    store->EarningBonusTimer().Stop();
    Step();
    EXPECT_FALSE(stand.active->IsPlaying());
}

TEST_F(StoreViewTest, AStandAppearsInBothStoresAsSoonAsItsLessonIsLearnt) {
    for (const StoreView& each : location.stores) each.view->MarketingButton()->SetActive(false);
    for (bool learnt : {false, true}) {
        // With Marketing still to learn the buttons must stay hidden, and with only Trends left
        // they must appear, though both were switched off by hand before.
        tutorial.toLearn = {learnt ? Lesson::Trends : Lesson::Marketing};
        Step();
        for (const StoreView& each : location.stores) EXPECT_EQ(each.view->MarketingButton()->IsActive(), learnt);
    }
}

TEST_F(StoreViewTest, ALockedStoreIgnoresEveryTap) {
    const StoreView& bakery = location.stores[1];
    // Money is plentiful, so the lock is the only thing left to stop a purchase.
    store->SetStoreMoney(1e6);
    // The player cannot look at a locked store; the camera is held there.
    location.camera->OnSwitchStore(bakery.view->initialCameraPosition, false);
    location.camera->SetEnabled(false);
    for (const auto& button : {bakery.managerOverlay->trigger, bakery.tillOverlays[0]->trigger,
                               bakery.itemOverlays[0]->trigger, bakery.view->marketing.trigger}) {
        TapSign(button);
    }
    Tap(OnScreen(bakery.view->entrance->GetObject()));
    EXPECT_EQ(bakery.managerOverlay->level->Value(), "Locked");
    EXPECT_FALSE(PanelIsOpen());
    EXPECT_THAT(sound.played, testing::IsEmpty());
}

TEST_F(StoreViewTest, ALevelGainedBehindAPanelIsCelebratedWhenItCloses) {
    store->SetStoreMoney(1e6);
    ItemAt(0)->Upgrade(1);
    TapSign(grocer.itemOverlays[0]->trigger);
    // A countdown rounds up: just under a minute left reads as 1m, and a research never reads 0s while it runs.
    EXPECT_EQ(grocer.itemOverlays[0]->level->Value(), "1m");
    // Sixty seconds cover the part of a minute still to run, so the level is gained while the
    // panel is open.
    ItemAt(0)->FastForwardUpgrade(60);
    Step();
    EXPECT_FALSE(grocer.items[0]->upgradeEffect->IsPlaying());
    TapOn("close");
    EXPECT_TRUE(grocer.items[0]->upgradeEffect->IsPlaying());
}

TEST_F(StoreViewTest, SignsStayReadableAndApartOnEveryScreenWithTheLongestSums) {
    Open(kTillsPerStore);
    Patch("tills", R"({"upgradeCost": {}})");
    manager->TourTimer().Stop();
    store->SetStoreMoney(1e30);
    // This sum reads as $999.99aa, with every digit in use, to give the signs their widest text.
    for (const auto& till : store->Tills()) till->SetMoney(999.99e15);
    TillAt(0)->Upgrade(998);
    for (Size size : {Size(540, 960), Size(360, 800), Size(768, 1024)}) {
        GetScreen().size = size;
        EXPECT_THAT(Read(), HasSubstr("$999.99aa"));
        EXPECT_THAT(LayoutFaults(grocer.view->GetObject()), testing::IsEmpty()) << size.x;
    }
}

}  // namespace
}  // namespace vestiq
