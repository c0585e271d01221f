/*
 * Builds the small, predictable business that the simulation tests run in, and the helpers that
 * move it through time. Round numbers are written to the game data cache first, then a business is
 * built on them and its store, manager and customers are kept at hand. Restart replaces these
 * objects, while Leave and Play carry on with the same ones. The remaining helpers open rows,
 * admit customers, and find upgrades or money.
 */
#include "simulation/fixture.h"

#include "content/game_data/built_in.h"
#include "framework/game_data/game_data.h"
#include "services/files/files.h"

namespace vestiq {
namespace {

// A curve without a type is linear. Item i costs 5 (i + 1), and 5 more a level; till i sells i + 1, and 1 more a level.
constexpr const char* kRoundNumbers = R"({
  "greengrocer": {"prestigeMultiplier": [1, 2, 4], "prestigeCost": [1000, 5000]},
  "bakery": {"unlockCost": 500, "prestigeMultiplier": [1], "prestigeCost": []},
  "ice-cream-parlour": {"unlockCost": 800},
  "store-balance": {"maxItemLevel": {"b": 2}, "tillCapacity": {"b": 5}, "rewardedVideoBonusMultiplier": 3,
                    "rewardedVideoBonusDuration": 3600, "rewardedVideoBonusMaxDuration": 5400,
                    "thiefRewardFactor": 10, "thiefRewardFactorVariance": 0, "goldVIPFactor": 20},
  "items": {"unlockCost": {"b": 100}, "upgradeCost": {"b": {"b": 100}}, "upgradeTime": {"b": {"b": 60}},
            "saleTime": {"b": {"b": 2}}, "price": {"a": {"b": 5}, "b": {"a": 5, "b": 5}}},
  "tills": {"unlockCost": {"b": 50}, "upgradeCost": {"a": {"b": 10}, "b": {"b": 100}},
            "orderSize": {"a": {"b": 1}, "b": {"a": 1, "b": 1}}, "bestSetupMultiplier": 2},
  "manager": {"upgradeCost": {}, "capacity": {"a": 1000, "b": 100}, "travelTime": {"b": 2},
              "tillProcessingTime": {"b": 1}, "totallingTime": {"b": 3},
              "boostCapacityMultiplier": 2, "boostDuration": 300, "boostMaxDuration": 600},
  "customers": {"customersPerSecond": 0.25, "marketingCampaignMultiplier": 2, "marketingCampaignDuration": 600,
                "marketingCampaignMaxDuration": 900, "goldVIPProbability": 1, "goldVIPEntourage": 2},
  "item-price": {"value": 1.5, "levels": 2, "cost2": {"b": {"b": 300}}},
  "all-items-level-cap": {"value": 5, "levels": 2, "cost": {"b": 200}},
  "boost-revenue-x2-1h": {"value": 2, "duration": 600},
  "boost-revenue-forever": {"value": 1.5}
})";

}  // namespace

// The cache has to be written before the game data is registered, and the lessons set before a
// business exists to ask about them. The frame of no length lets the new objects start without
// time passing.
SimulationTest::SimulationTest() {
    tutorial.toLearn = {Lesson::Trends, Lesson::Thief, Lesson::VIP};
    Files().Write(GameData::kCache, kRoundNumbers);
    RegisterGameData();
    Business::BeforeFirstScene();
    Rebuild();
    Step(0);
}

void SimulationTest::Rebuild() {
    // Skipped on the first call, from the constructor. The boosts sit on an object of their own
    // and have to be destroyed separately, and a frame passes so that the old objects are gone
    // before new ones are built. References a test took from the old business are dead afterwards.
    if (business) {
        business->boosts->GetObject()->Destroy();
        business->GetObject()->Destroy();
        Step(0);
    }
    business = BuildBusiness();
    store = business->Stores().front();
    manager = store->GetManager();
    customers = store->GetCustomers();
}

void SimulationTest::Restart(double away) {
    business->Save();
    Rebuild();
    // The clock moves after the save and before the load, so that Load meets the whole absence at
    // once.
    clock->Advance(away);
    business->Load();
}

void SimulationTest::Leave(double seconds) {
    world.GoToBackground();
    clock->Advance(seconds);
    world.ReturnToForeground();
}

// Runs in frames of a tenth of a second, rounded to the nearest whole number: 60 seconds are 600
// frames, and 0.25 seconds are 3.
void SimulationTest::Play(double seconds) {
    for (long frames = std::lround(seconds * 10); frames > 0; --frames) Step(0.1f);
}

void SimulationTest::Patch(const std::string& id, const std::string& entry) { GameData::Get(id)->Patch(entry); }

// Opens items and tills up to `count`, starting at 1 because the first of each is open already.
// The money for it is lent and the old amount put back, so that Takings is not disturbed.
void SimulationTest::Open(int count) {
    double before = store->StoreMoney();
    store->SetStoreMoney(1e6);
    for (int i = 1; i < count; ++i) {
        ItemAt(i)->Unlock();
        TillAt(i)->Unlock();
    }
    store->SetStoreMoney(before);
}

// Not zero, but one customer in some thirty years.
void SimulationTest::CloseDoors() { Patch("customers", R"({"customersPerSecond": 1e-9})"); }

// Takes the newest child of the container as the customer just made. Its item is replaced before a
// frame has run, so it never acts on its own choice.
Ref<Customer> SimulationTest::Admit(int item) {
    customers->CreateCustomer();
    auto customer = customers->CustomersContainer()->Children().back()->Get<Customer>();
    customer->item = ItemAt(item);
    return customer;
}

// Gives up after 3600 frames, and runs none if the state is already right. A failed ASSERT returns
// from this helper only, so the calling test goes on.
void SimulationTest::RunUntil(Ref<Customer> customer, Customer::State state) {
    for (int frame = 0; frame < 3600 && customer->CurrentState() != state; ++frame) Step();
    ASSERT_EQ(customer->CurrentState(), state);
}

// An id can occur once for each index and level, so all three have to match. Null means there is
// no such upgrade.
Ref<UpgradeManager::Upgrade> SimulationTest::FindUpgrade(const std::string& id, int index, int level) const {
    for (const auto& upgrade : store->GetUpgradeManager()->Upgrades()) {
        if (upgrade->data.Id() == id && upgrade->index == index && upgrade->level == level) return upgrade;
    }
    return nullptr;
}

// Adds up the money in the tills, with the manager and in the store, so that a sum on its way from
// one to the next doesn't change the result.
double SimulationTest::Takings() const {
    double total = store->StoreMoney() + manager->Money();
    for (const auto& till : store->Tills()) total += till->Money();
    return total;
}

}  // namespace vestiq
