/*
 * Checks the rules by which a business of several stores earns, spends, unlocks, researches,
 * upgrades, prestiges, boosts and moves between stores. The tests set money directly on the
 * fixture's objects, act, and compare exact amounts. Time is moved by hand through Tick, Play or
 * FastForwardUpgrade, so a test can stop just short of an event. Fakes take the place of the shop,
 * the screens and the adverts, and either record calls or hold callbacks until the test runs them.
 * Many expected numbers follow from the built-in game data, so changing that data can mean working
 * them out again.
 */
#include "content/game_data/built_in.h"
#include "framework/game_data/game_data.h"
#include "simulation/fixture.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/screens.h"
#include "simulation/ports/shop.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Keeps one entry per report, in order, so a test sees both how often the player was told and for
// which store.
struct FakeShopPanel : IShopUI {
    std::vector<Ref<Store>> shortOfMoney;

    void NotEnoughMoney(Ref<Store> store) override { shortOfMoney.push_back(store); }
};

// One object plays three services, so a test can look at the load and the widget together. Load
// stores `done` without calling it, which holds a journey half way until the test runs finishLoad.
// Before the first Load finishLoad is empty, and calling it would throw std::bad_function_call.
struct FakeScreens : IHud, ILevelLoader, ITopSideWidget {
    std::vector<double> welcomes;
    std::string loading;
    std::function<void()> finishLoad;
    bool widgetOpen = true;

    void WelcomeBack(double earned, TimeSpan) override { welcomes.push_back(earned); }
    void Load(std::string scene, std::function<void()> done) override { loading = scene, finishLoad = done; }
    void Open() override { widgetOpen = true; }
    void Close() override { widgetOpen = false; }
};

using StoreTest = SimulationTest;

TEST_F(StoreTest, MoneyIsEarnedWithTheBonusAndSpentFromTheFirstStoresOfItsCurrency) {
    auto& shop = Provide<IShopUI, FakeShopPanel>();
    auto bakery = business->Stores()[1];
    store->SetStoreMoney(30);
    bakery->DoActivateRewardedVideoBonus();
    // Money() gives the 30 that the first store holds, so this is a gain of 20. The bonus triples
    // the gain and the bakery receives 60.
    bakery->SetMoney(bakery->Money() + 20);
    EXPECT_EQ(bakery->StoreMoney(), 60);

    // The two stores hold 30 + 60 = 90, so setting 50 spends 40. The first store gives its whole
    // 30 and the bakery the other 10.
    bakery->SetMoney(50);
    EXPECT_EQ(std::pair(store->StoreMoney(), bakery->StoreMoney()), std::pair(0.0, 50.0));

    // Both calls ask for one more than the 50 there is, first with the lesson still to learn and
    // then without it. Just one report may follow, and it names the first store although the
    // bakery was asked to pay.
    tutorial.toLearn.insert(Lesson::UpgradeItem);
    bakery->Spend(51);
    tutorial.toLearn.erase(Lesson::UpgradeItem);
    bakery->Spend(51);
    EXPECT_EQ(store->Money(), 50);
    EXPECT_THAT(shop.shortOfMoney, ElementsAre(store));
}

TEST_F(StoreTest, StoresUnlockInOrderAndArePaidInTheirUnlockCurrency) {
    auto bakery = business->Stores()[1];
    auto parlour = business->Stores()[2];
    // The bakery and the parlour cost 1300 together. The parlour is refused first because the
    // bakery is next in line, and then because 1299 leaves it one short.
    store->SetStoreMoney(1299);
    parlour->Unlock();
    EXPECT_FALSE(parlour->Unlocked());
    EXPECT_EQ(business->GetStoreToUnlock(), bakery);
    bakery->Unlock();
    parlour->Unlock();
    EXPECT_FALSE(parlour->Unlocked());

    business->AddMoney(bakery, 1);
    parlour->Unlock();
    EXPECT_EQ(store->Money(), 0);
    Play(60);
    EXPECT_GT(parlour->Money(), 0);
}

TEST_F(StoreTest, UpgradesCostTheSumOfTheirLevels) {
    // Three levels cost 330, so 329 pays for two at most. Those two take 210 and leave 119, and
    // the third then costs the remaining 120 of the 330.
    store->SetStoreMoney(329);
    EXPECT_EQ(TillAt(0)->GetUpgradeCost(3), 330);
    EXPECT_EQ(TillAt(0)->MaxUpgrades(), 2);
    // A count that is too dear, a negative count and a till that is not open yet must all leave
    // the money as it was.
    TillAt(0)->Upgrade(3);
    TillAt(0)->Upgrade(-1);
    TillAt(1)->Upgrade(1);
    EXPECT_EQ(store->Money(), 329);
    TillAt(0)->Upgrade(2);
    EXPECT_EQ(std::tuple(TillAt(0)->Level(), store->Money(), TillAt(0)->GetUpgradeCost(1)),
              std::tuple(2, 119.0, 120.0));
    // The count stops at a billion, which still fits a 32-bit int.
    EXPECT_EQ(manager->MaxUpgrades(), 1'000'000'000);
}

TEST_F(StoreTest, ItemsAreResearchedOneAtATimeUpToTheirCap) {
    Open(2);
    store->SetStoreMoney(1000);
    ItemAt(0)->Upgrade(1);
    EXPECT_THAT(announcements.due,
                ElementsAre(Pair("Item_0_0", Pair("Apples in Willow Green are now at level 2!", 60))));
    EXPECT_FALSE(ItemAt(1)->CanUpgrade(1));
    // One of the 60 seconds is left, so the old price must still hold.
    business->Tick(59);
    EXPECT_EQ(ItemAt(0)->Price(), 5);
    // The largest double covers whatever time is left, so the research ends here and its
    // announcement has to go too.
    ItemAt(0)->FastForwardUpgrade(std::numeric_limits<double>::max());
    EXPECT_EQ(ItemAt(0)->Price(), 10);
    EXPECT_THAT(announcements.due, IsEmpty());
    // Two more levels are allowed from level 1 but not from level 2, which puts the cap at 3.
    EXPECT_TRUE(ItemAt(1)->CanUpgrade(2));
    EXPECT_FALSE(ItemAt(0)->CanUpgrade(2));
}

TEST_F(StoreTest, ANewTillSellsTheNewestItemAndARefusedUnlockTellsNobody) {
    store->SetStoreMoney(199);
    // The third item is tried twice, first out of order and then in order but for more than is
    // left. Neither attempt may raise an event or take money: the second item and the second till
    // account for the whole 150 between 199 and 49.
    ItemAt(2)->Unlock();
    ItemAt(1)->Unlock();
    ItemAt(2)->Unlock();
    TillAt(1)->Unlock();
    EXPECT_THAT(tutorial.events, ElementsAre(OnboardingEvent::ItemUnlocked, OnboardingEvent::TillUnlocked));
    EXPECT_EQ(TillAt(1)->GetItem(), ItemAt(1));
    EXPECT_EQ(store->Money(), 49);
}

TEST_F(StoreTest, ATillSellsWholeCustomersInBulk) {
    TillAt(0)->SetExtraCustomers(10);
    // A sale takes 2 seconds, so 7 seconds hold three whole customers and use 6. They pay 5 each,
    // which makes 15, and 7 of the 10 remain.
    EXPECT_EQ(TillAt(0)->GetTick(7), 6);
    TillAt(0)->Tick(7);
    EXPECT_EQ(std::tuple(TillAt(0)->Money(), TillAt(0)->ExtraCustomers(), store->CustomersServed()),
              std::tuple(15.0, 7, 3));
}

TEST_F(StoreTest, TheBestSetupGivesTheLargestTillTheBestItemAndMultipliesTakings) {
    Open(2);
    Store::Setup best = store->GetBestSetup();
    // There is a slot for each till, open or not, so the zeros after the second slot do not mean
    // that the first item is sold there.
    EXPECT_THAT(best.itemPerTill, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0));
    // A customer every 4 seconds makes 250 in 1000 seconds, 125 for each of the two open tills.
    // The first sells one item at 5, the second two at 10.
    EXPECT_EQ(best.money, 125 * (5 * 1 + 10 * 2));
    EXPECT_EQ(store->Simulate(1000).total, best.money);
    EXPECT_EQ(business->GetInstantCash(store->Location(), 1000), 2 * best.money);

    TillAt(0)->SetMoney(10);
    tutorial.toLearn.erase(Lesson::Trends);
    // With the lesson gone the trend applies, and the gain of 10 counts double: 10 + 2 * 10 = 30.
    // The drop to 25 below is taken as it is, and after the change of item a gain of 10 counts
    // once.
    TillAt(0)->SetMoney(20);
    EXPECT_EQ(TillAt(0)->Money(), 30);
    TillAt(0)->SetMoney(25);
    TillAt(0)->SetItem(ItemAt(1));
    TillAt(0)->SetMoney(35);
    EXPECT_EQ(TillAt(0)->Money(), 35);
    EXPECT_EQ(store->Simulate(1000).perTill[0], 0);
}

TEST_F(StoreTest, ABonusWaitsForItsAdvertAndGrowsOnlyToItsCap) {
    struct Adverts : IAdvertising {
        std::map<std::string, std::function<void()>> rewards;
        // A later request for the same placement replaces the earlier reward. Nothing is granted
        // until the test calls the stored function, which is why the bonus is still 1 after the
        // four requests.
        void ShowRewardedVideo(std::function<void()> reward, std::string placement) override {
            rewards[placement] = reward;
        }
    };
    auto& adverts = Provide<IAdvertising, Adverts>();
    store->ActivateRewardedVideoBonus();
    store->HireAccountant();
    manager->Boost();
    customers->RunMarketingCampaign();
    EXPECT_EQ(store->EarningBonus(), 1);

    for (const char* placement : {"profit_bonus", "manager_boost", "marketing"}) {
        // `at` throws for a placement that was never requested, so a missing request fails the
        // test here.
        for (int views = 0; views < 3; ++views) adverts.rewards.at(placement)();
    }
    EXPECT_EQ(std::tuple(store->EarningBonus(), manager->Capacity(), customers->CustomerTime()),
              std::tuple(3.0, 200.0, 2.0));
    // The times show the caps. One view of the earning bonus runs for an hour, yet three leave
    // 5400 seconds and not 10800.
    EXPECT_THAT(
        announcements.due,
        ElementsAre(Pair("earningbonus_0", Pair("Your earning bonus multiplier in Willow Green has ended!", 5400)),
                    Pair("manager_boost_0", Pair("Your Manager boost in Willow Green has ended!", 600)),
                    Pair("marketing_0", Pair("Your marketing campaign in Willow Green has ended!", 900))));
    adverts.rewards.at("accountant")();
    EXPECT_TRUE(store->AccountantActive());
}

TEST_F(StoreTest, APrestigeKeepsOnlyTheMoneyAndTheBonuses) {
    Open(3);
    Play(40);
    // Set after the play, so that what was earned in those 40 seconds does not disturb the sums
    // below.
    store->SetStoreMoney(2000);
    ItemAt(1)->Upgrade(1);
    TillAt(0)->Upgrade(1);
    store->GetUpgradeManager()->Purchase(FindUpgrade("item-price"));
    store->DoActivateRewardedVideoBonus();
    manager->DoBoost();
    customers->DoRunMarketingCampaign();
    ASSERT_TRUE(store->CanPrestige());

    store->ResetStore();
    EXPECT_EQ(Takings(), 1500);
    // The advert's bonus of 3 outlives the reset and is multiplied by the 2 of the first prestige.
    EXPECT_EQ(std::tuple(store->EarningBonus(), manager->Capacity(), customers->CustomerTime()),
              std::tuple(6.0, 200.0, 2.0));
    EXPECT_EQ(std::pair(store->UnlockedTills().size(), store->UnlockedItems().size()), std::pair(size_t(1), size_t(1)));
    EXPECT_EQ(TillAt(0)->MoneyPerOrder(0), 5);
    // Research has two traces, the item's own state and the announcement due at its end. One left
    // behind would tell the player of a level that was never reached.
    EXPECT_FALSE(ItemAt(1)->IsUpgrading() || announcements.due.contains("Item_0_1"));
    EXPECT_FALSE(store->GetObject()->GetInChildren<Customer>());
    Play(60);
    EXPECT_GT(store->Money(), 1500);

    store->ResetStore();
    // So much money rules out the price as the reason for the refusal: there is no further
    // prestige to buy.
    store->SetStoreMoney(1e9);
    EXPECT_EQ(std::tuple(store->CanPrestige(), store->PrestigeCost(), store->NextPrestigeMultiplier()),
              std::tuple(false, 0.0, 4.0));
}

TEST_F(StoreTest, StoreUpgradesCombineByTypeAndIndexAndArePaidOnce) {
    auto upgrades = store->GetUpgradeManager();
    EXPECT_FALSE(upgrades->CanPurchase());
    store->SetStoreMoney(1299);
    EXPECT_TRUE(upgrades->CanPurchase());
    // Level 0 is bought twice and must be paid for once, before level 1 is added.
    for (int level : {0, 0, 1}) {
        upgrades->Purchase(FindUpgrade("item-price", 3, level));
        upgrades->Purchase(FindUpgrade("all-items-level-cap", 0, level));
    }
    // The 299 left does not pay for this one, so the third item stays at 15. The fourth goes from
    // 20 to 45, 2.25 times, by its two levels together.
    upgrades->Purchase(FindUpgrade("item-price", 2));
    EXPECT_EQ(store->Money(), 299);
    EXPECT_EQ(std::tuple(ItemAt(3)->Price(), ItemAt(2)->Price(), ItemAt(2)->MaxLevel()), std::tuple(45.0, 15.0, 12));
}

TEST_F(StoreTest, UpgradesDescribeThemselves) {
    using enum UpgradeType;
    // The first and fourth texts pin down the rounding. In binary (1.15 - 1) * 100 falls just
    // under 15, so plain truncation would give 14, while rounding to the nearest would turn 12.9
    // into 13 instead of 12.
    const std::tuple<UpgradeType, double, const char*> texts[] = {{CustomerRate, 1.15, "Customer rate +15%"},
                                                                  {ItemSaleTime, 0.9, "sale time -10%"},
                                                                  {ItemPrice, 2.5, "price x2.5"},
                                                                  {OrderSize, 1.129, "All order sizes +12%"},
                                                                  {ItemLevelCap, 10, "max level +10"},
                                                                  {GoldVIPReward, 2, "Gold VIP reward x2"}};
    for (const auto& [type, value, text] : texts) {
        UpgradeDataObject upgrade;
        upgrade.upgradeType = type;
        upgrade.value = value;
        EXPECT_EQ(upgrade.Description(), text);
    }
}

TEST_F(StoreTest, BoostsMultiplyExtendAndEnd) {
    Boosts& boosts = *business->boosts;
    auto timed = BuiltIn<BoostDataObject>("boost-revenue-x2-1h");
    auto forever = BuiltIn<BoostDataObject>("boost-revenue-forever");
    // The two boosts without an end run as soon as they are added and give 1.5 together, so the
    // two timed ones are left as inactive.
    for (const auto& boost : {timed, timed, forever, forever}) boosts.Add(boost);
    EXPECT_EQ(std::pair(boosts.InactiveBoostsCount(), store->EarningBonus()), std::pair(2, 1.5));

    boosts.ActivateBoost(timed);
    business->Tick(480);
    // Activating again extends the running boost: 600 - 480 + 600 = 720 seconds. The third call
    // finds none left to use and changes nothing.
    boosts.ActivateBoost(timed);
    boosts.ActivateBoost(timed);
    EXPECT_EQ(std::pair(boosts.GetTimeLeft(timed), store->EarningBonus()), std::pair(720.0, 3.0));
    EXPECT_THAT(boosts.ActiveBoosts(), ElementsAre(timed, forever, forever));
    business->Tick(720);
    EXPECT_EQ(store->EarningBonus(), 1.5);
}

TEST_F(StoreTest, ABoostThatComesWithADownloadRuns) {
    BoostDataObject rush;
    rush.boostType = BoostType::CustomerRate;
    rush.value = 4;
    rush.duration = 10;
    // The patch below names the boost by its id, so the record is handed to GameData first.
    GameData::Get(rush);
    Patch("boosts", R"({"boosts": [")" + rush.Id() + R"("]})");
    auto boost = business->boosts->data->boosts.front();
    EXPECT_EQ(customers->CustomerTime(), 4);
    business->boosts->Add(boost);
    business->boosts->ActivateBoost(boost);
    EXPECT_EQ(customers->CustomerTime(), 1);
}

TEST_F(StoreTest, AStoresCostMultiplierRaisesEveryPriceInItAndNoOtherStores) {
    // Takes one price of each kind. The store is passed in, so the same list can be read again
    // after the rebuild.
    auto prices = [&](const Store& shop) {
        return std::vector{shop.Items()[1]->UnlockCost(), shop.Tills()[1]->UnlockCost(),
                           shop.Items()[0]->GetUpgradeCost(1), shop.Tills()[0]->GetUpgradeCost(3),
                           shop.GetUpgradeManager()->Upgrades().front()->cost};
    };
    std::vector<double> before = prices(*store), bakery = prices(*business->Stores()[1]);
    Patch("greengrocer", R"({"costMultiplier": 10})");
    Rebuild();
    std::vector<double> after = prices(*store);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_DOUBLE_EQ(after[i], 10 * before[i]) << i;
    EXPECT_EQ(prices(*business->Stores()[1]), bakery);
}

TEST_F(StoreTest, GameDataThatWouldBreakTheStoresIsRefused) {
    const std::pair<const char*, const char*> entries[] = {
        {"store-balance", R"({"numberOfTills": {"a": 1, "b": 8}})"},
        {"store-balance", R"({"thiefRewardFactor": -1})"},
        {"store-balance", R"({"thiefRewardFactorVariance": 1.5})"},
        {"store-balance", R"({"silverVIPFactor": -8})"},
        {"greengrocer", R"({"itemNames": ["Apples"]})"},
        {"greengrocer", R"({"prestigeMultiplier": [1, 2]})"},
        {"greengrocer", R"({"location": null})"},
        {"greengrocer", R"({"costMultiplier": 0})"},
        {"business", R"({"stores": []})"},
        {"items", R"({"saleTime": {}})"},
        {"items", R"({"saleTime": {"a": {"b": -1}, "b": {"b": 2}}})"},
        {"item-sale-time", R"({"value": 0})"},
        {"manager", R"({"travelTime": {}})"},
        {"manager", R"({"capacity": {}})"},
        {"customers", R"({"customersPerSecond": 0})"},
        {"customers", R"({"thiefPeriod": 0})"},
        {"trend-on-the-hour", R"({"period": 0})"},
        {"trend-on-the-hour", R"({"minimumPositive": 5})"}};
    for (const auto& [id, entry] : entries) {
        auto record = GameData::Get(id);
        // A refused patch must leave nothing behind, not even its valid members, so the whole
        // record is compared before and after. TakeErrors empties the log, which gives each entry
        // its own single error.
        std::string before = record->Export();
        record->Patch(entry);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Refused"), HasSubstr(record->Name())))) << entry;
        EXPECT_EQ(record->Export(), before);
    }
}

TEST_F(StoreTest, TravellingByTheMapLoadsTheSceneAndThenWelcomesThePlayer) {
    auto screens = std::make_shared<FakeScreens>();
    Services::Provide<IHud>(screens);
    Services::Provide<ILevelLoader>(screens);
    Services::Provide<ITopSideWidget>(screens);
    business->map = Object::Create("map");
    business->map->SetActive(false);
    // The map's restriction matches the flag of the lesson, so the map stays shut for as long as
    // the lesson is enabled.
    business->map->Add<Restriction>()->restrictions = Restriction::OnboardingStep;
    auto lesson = Object::Create("lesson")->Add<Restriction>();
    lesson->flags = Restriction::OnboardingStep;
    business->OpenMap();
    EXPECT_TRUE(!business->IsMapOpen() && screens->widgetOpen);

    lesson->SetEnabled(false);
    auto travel = [&](Ref<Store> to) {
        business->OpenMap();
        business->SwitchStore(to);
        // While the scene loads the map stays open and the current store is still the old one.
        // Both change when the load reports that it is done.
        EXPECT_TRUE(business->IsMapOpen() && !screens->widgetOpen && business->CurrentStore() != to);
        EXPECT_EQ(screens->loading, to->Location()->scene);
        screens->finishLoad();
        EXPECT_TRUE(!business->IsMapOpen() && screens->widgetOpen && business->CurrentStore() == to);
    };
    store->SetStoreMoney(100);
    travel(business->Stores()[1]);
    travel(business->Stores()[2]);
    store->SetStoreMoney(130);
    travel(store);
    // The 30 is the difference between the 100 held on leaving the first store and the 130 found
    // on return.
    EXPECT_THAT(screens->welcomes, ElementsAre(0, 30));
}

}  // namespace
}  // namespace vestiq
