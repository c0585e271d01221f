/*
 * Buys from the shop as a player would, with the test store standing in for real billing, and then
 * compares gems, money and boosts with exact sums. Choose opens an entry and Confirm answers the
 * dialog that follows, so a purchase is the two in that order. Several tests cancel, close, kill
 * or restart in between, to show that goods are neither lost nor given twice. Each test starts
 * from a fresh launch with no gems.
 */
#include "tutorial_shop/shop/shop.h"

#include "engine/core/services.h"
#include "framework/game_data/game_data.h"
#include "scenarios/scenario.h"
#include "services/billing/test_store.h"
#include "services/files/files.h"
#include "services/settings/settings.h"
#include "simulation/boosts.h"
#include "simulation/business.h"
#include "support/interface_checks.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Shopping : public Scenario {
protected:
    void SetUp() override { Launch(); }

    // Opens the shop if need be, and presses an entry's button.
    void Choose(const std::string& button) {
        // The shop's button is tapped only while the panel is closed, so a test can choose several
        // entries in a row.
        if (!Singleton::Get<ShopUI>()->IsOpen()) Tap("shop");
        Run(0.5);
        ScrollTo(button);
        Tap(button);
    }

    // The pause before the tap lets the dialog come up, and the one after it lets the outcome
    // reach the balance. The button's name also serves to cancel or close.
    void Confirm(const std::string& button = "Buy") {
        Run(0.4);
        Tap(button);
        Run(1.2);
    }

    static double Gems() { return GetBusiness()->Gems(); }
    static double Money() { return GetBusiness()->CurrentStore()->Money(); }
    static Boosts& GetBoosts() { return *GetBusiness()->boosts; }
    static TestStore& Billing() { return *FindInScene<TestStore>(); }
    // The cast to a reference throws if the id belongs to something other than a shop item.
    static const ShopItem& Listed(const std::string& id) { return dynamic_cast<const ShopItem&>(*GameData::Get(id)); }
};

TEST_F(Shopping, RealMoneyBuysGemsABoostAndOneStarterPack) {
    for (const char* entry : {"shop-starter-pack/buy", "shop-gems-handful/buy", "shop-revenue-forever/buy"}) {
        // Noted afresh in each round, since the entries before may have added gems. Cancelling
        // must leave this balance alone and must not count as a failure.
        double gems = Gems();
        Choose(entry);
        Run(0.3);
        EXPECT_TRUE(CanRead("Nothing is charged"));
        Confirm("Cancel");
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(CanRead("Purchase Failed"));
        Choose(entry);
        Confirm();
        EXPECT_FALSE(GetShop().PurchaseInProgress());
    }
    // The handful accounts for 80 of these, and the other entries for the remaining 300.
    EXPECT_EQ(Gems(), 380);
    EXPECT_GT(Money(), 1000);
    EXPECT_EQ(GetBoosts().InactiveBoostsCount(), 1);
    EXPECT_EQ(GetBoosts().Get(BoostType::Revenue), 2);
    // The pack must stay sold out after a save and a load, not just in the running game.
    Restart();
    EXPECT_FALSE(GetShop().IsValidItem(Listed("shop-starter-pack")));
}

TEST_F(Shopping, GemsBuyCashAndBoostsOnlyWhenThereAreEnough) {
    for (const char* entry : {"shop-cash-wad/buy for gems", "shop-customers-1h/buy for gems"}) {
        // One gem less than the lowest of the three prices added up further down, so neither entry
        // can be paid for.
        GetBusiness()->SetGems(14);
        Choose(entry);
        Confirm("close");
        Choose(entry);
        Confirm("buy");
        EXPECT_EQ(Gems(), 14);
        Confirm("Get Gems");
        EXPECT_TRUE(Find("shop-gems-handful/buy"));
    }
    GetBusiness()->SetGems(25 + 15 + 20);
    // Worked out before the purchase. The tolerance of 5 percent leaves room for what the store
    // earns while the frames run.
    double expected = Money() + GetBusiness()->GetInstantCash(GetBusiness()->Locations()[0], 3600);
    Choose("shop-cash-wad/buy for gems");
    Confirm("buy");
    EXPECT_NEAR(Money(), expected, expected * 0.05);
    Choose("shop-customers-1h/buy for gems");
    Confirm("Buy & Use");
    EXPECT_EQ(GetBoosts().Get(BoostType::CustomerRate), 1.5);
    // Bought without being used, so it has to be started from the boosts panel below before it
    // counts.
    Choose("shop-revenue-x2-1h/buy for gems");
    Confirm("buy");
    EXPECT_EQ(Gems(), 0);

    Tap("close");
    Tap("boosts");
    Tap("Use");
    Confirm("Use");
    EXPECT_EQ(GetBoosts().Get(BoostType::Revenue), 2);
}

TEST_F(Shopping, WhatIsAtItsLimitIsRefusedEvenFromAnEntryStillOnScreen) {
    GetBusiness()->SetGems(1000);
    Choose("shop-manager-forever/buy for gems");
    // Buys the item behind the back of the open dialog, whose button is then pressed as well. The
    // balance of 600 shows that 400 gems were taken once and not twice.
    ASSERT_TRUE(GetShop().InitiatePurchase(Listed("shop-manager-forever")));
    Confirm("buy");
    EXPECT_EQ(Gems(), 600);
    EXPECT_FALSE(Find("shop-manager-forever/buy for gems"));
}

TEST_F(Shopping, ClosingThePanelInMidAnimationSkipsNothing) {
    Choose("shop-free-gems/buy");
    // Closes the panel while the reward may still be flying in. The 10 gems must arrive all the
    // same, and the wait for the next gift must have begun.
    Tap("close");
    Tap("shop");
    Run(1);
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(CanRead("Watch video to skip"));
    EXPECT_FALSE(GetShop().ReadyToCollect());

    Choose("shop-gems-handful/buy");
    Tap("Buy");
    Tap("close");
    // The 10 free gems and the 80 of the handful.
    EXPECT_EQ(Gems(), 90);
    EXPECT_FALSE(GetShop().PurchaseInProgress());
    Leave(4 * 3600);
    EXPECT_TRUE(GetShop().ReadyToCollect());
}

TEST_F(Shopping, KilledAtAnyFrameOfAPurchaseThePlayerHasTheGoodsExactlyOnce) {
    for (int frames = 0; frames < 4; ++frames) {
        Choose("shop-gems-handful/buy");
        Run(0.4);
        // Pressed directly, without the search and waiting of Tap, so that the loop sets the time
        // between press and kill: 0 to 3 sixtieths of a second.
        driver->Down(0, Find("Buy")->at);
        driver->Up(0);
        Run(frames / 60.0);
        Kill();
        Launch();
        // The balance carries over from round to round, as 80, 160, 240 and 320, so a lost
        // purchase and a doubled one both show.
        EXPECT_EQ(Gems(), 80 * (frames + 1));
    }
}

TEST_F(Shopping, FailuresOfTheStoreAreRetriedShownOrKept) {
    // Leaves a purchase of a product the game does not know, to be met at the next launch.
    Settings().SetString("test-store-unanswered", "vestiq.withdrawn\n");
    Quit();
    // Set in this hook because the test store is looked up in the scene, which has to be there
    // first.
    afterStart = [] { Billing().failInitialisation = BillingFailure::PurchasingUnavailable; };
    Launch();
    // Taking the expected errors out also keeps them from failing the test when the game is
    // killed.
    EXPECT_THAT(driver->TakeErrors(), ElementsAre("Shop failed to initialise: PurchasingUnavailable"));
    Tap("shop");
    Run(0.5);
    EXPECT_FALSE(CanRead("Starter Pack"));
    Run(10);
    EXPECT_TRUE(CanRead("Starter Pack"));
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("vestiq.withdrawn")));
    // The unknown purchase stays on record instead of being marked as dealt with.
    EXPECT_EQ(Settings().GetString("test-store-unanswered"), "vestiq.withdrawn\n");

    Billing().failPurchase = PurchaseFailure::PaymentDeclined;
    Choose("shop-starter-pack/buy");
    Run(0.5);
    EXPECT_TRUE(CanRead("Purchase Failed"));
    EXPECT_FALSE(GetShop().PurchaseInProgress());
}

TEST_F(Shopping, AGiftThatADownloadAddsIsReadyAndKeepsTheBadgeUp) {
    Files().Write(GameData::kCache, R"({
        "shop": {"items": ["shop-free-gems", "daily"]},
        "daily": {"type": "Vestiq.ShopItem", "name": "Daily", "category": "free", "maxPurchases": 0,
                  "purchaseData": {"type": 2, "price": 86400}, "rewards": [{"type": 0, "quantity": 3}]}})");
    // The written file takes effect only once it is loaded, which must happen before the shop is
    // opened.
    GameData::LoadCache();
    Choose("shop-free-gems/buy");
    // The free gems have just been taken, so it is the new gift that is still ready.
    EXPECT_TRUE(GetShop().ReadyToCollect());
    Choose("daily/buy");
    // 10 from the free gems and 3 from the new gift.
    EXPECT_EQ(Gems(), 13);
    EXPECT_FALSE(GetShop().ReadyToCollect());
}

TEST_F(Shopping, TheListIsTidyOnScreensOfEveryShape) {
    GetBusiness()->AddMoney(GetBusiness()->CurrentStore(), 999.99e15);
    for (Size size : {Size(540, 960), Size(360, 800), Size(768, 1024)}) {
        options.size = size;
        // The size is read at launch, so each shape needs a restart. The money set above survives
        // it in the saved data.
        Restart();
        for (const char* category : {"offers", "gems", "money", "boosts"}) {
            Singleton::Get<ShopUI>()->Open(category, nullptr);
            Run(0.6);
            Picture(fmt::format("shop_{}_{}", category, size.x));
            EXPECT_THAT(LayoutFaults(Singleton::Get<ShopUI>()->GetObject()), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace vestiq
