/*
 * Decides what to buy by comparing offers, each with a cost, an estimated gain and an action that
 * carries it out. Tend calls BuyOne until it declines, then arranges the tills. Goals come first;
 * improvements must pay back soon enough compared with the wait for the nearest goal. The gains
 * come from changing copies of a StoreModel, so weighing an offer does not touch the real store.
 */
#include "balance/player.h"

#include "balance/store_model.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// An improvement outlasts the goal at hand, so it may take this many times the wait for that goal to pay back.
constexpr double kForesight = 3;
// Upgrades whose worth the model cannot see are bought when they cost this share of the money.
constexpr double kSmallChange = 0.05;

// One level, and as many as reach the next bonus.
std::array<int, 2> Steps(const BusinessEntityBase& entity) { return {1, 25 - (entity.Level() + 1) % 25}; }

}  // namespace

bool Player::Tend() {
    bool bought = false;
    while (BuyOne()) bought = true;
    // Done after the buying, so that tills and items unlocked just now are part of the
    // arrangement.
    for (const auto& store : OpenStores()) FollowTrends(*store);
    return bought;
}

void Player::FollowTrends(Store& store) {
    Store::Setup best = store.GetBestSetup();
    for (const auto& till : store.UnlockedTills()) till->SetItem(store.Items()[best.itemPerTill[till->Index()]]);
}

// Buys one thing at most, since a purchase changes the money, the costs and the gains that the
// other offers were judged by.
bool Player::BuyOne() {
    double money = business->CurrentStore()->Money();
    // Divided so that multiplying by kForesight below cannot overflow. With no goals this limit
    // stays, and it still turns away offers whose payback is infinite.
    double wait = std::numeric_limits<double>::max() / kForesight;
    for (const Offer& goal : Goals()) {
        if (goal.cost <= money) return goal.buy(), true;
        // A goal of 500 with 200 in hand and an income of 10 is 30 seconds away, so an improvement
        // may take up to 90 to pay back. Without income the quotient is infinite, and the minimum
        // keeps the earlier limit.
        wait = std::min(wait, (goal.cost - money) / Income());
    }
    std::vector<Offer> offers = Improvements();
    for (const Offer& offer : offers) {
        if (offer.gain == 0 && offer.cost <= money * kSmallChange) return offer.buy(), true;
    }
    // The manager's offers are made for each open store without a condition, so there is a best
    // offer as long as one store is open.
    auto best = std::ranges::min_element(offers, {}, &Offer::Payback);
    // When the best offer is too dear the others are not tried, which leaves the money to grow
    // towards it.
    if (best->cost > money || best->Payback() > wait * kForesight) return false;
    best->buy();
    return true;
}

bool Player::CanBuySomething() const {
    auto affordable = [money = business->CurrentStore()->Money()](const Offer& offer) { return offer.cost <= money; };
    return std::ranges::any_of(Goals(), affordable) || std::ranges::any_of(Improvements(), affordable);
}

double Player::Income() const {
    double total = 0;
    for (const auto& store : OpenStores()) total += StoreModel(*store).Income();
    return total;
}

std::vector<Ref<Store>> Player::OpenStores() const {
    // A copy of the list, so dropping the locked stores leaves the business's own list alone.
    auto stores = business->GetStores(business->CurrentStore()->Location());
    std::erase_if(stores, [](const auto& store) { return !store->Unlocked(); });
    return stores;
}

std::vector<Player::Offer> Player::Goals() const {
    std::vector<Offer> goals;
    for (const auto& store : business->Stores()) {
        // Stores of other locations count too, provided that the current store's currency pays for
        // them.
        bool paidFromHere = store->StoreData()->unlockCurrency == business->CurrentStore()->Currency();
        if (!store->CanUnlock() || !paidFromHere || !Port<IOnboarding>().CanUnlockStores()) continue;
        goals.push_back({.cost = store->UnlockCost(), .buy = [store] {
                             store->Unlock();
                             // Moves the game to the new store, so the rest of Tend spends that
                             // store's money.
                             store->GetBusiness()->SwitchStore(store);
                         }});
    }
    for (const auto& store : OpenStores()) AddGoals(store, goals);
    return goals;
}

void Player::AddGoals(Ref<Store> store, std::vector<Offer>& goals) {
    if (!store->MaxPrestige()) {
        goals.push_back({.cost = store->PrestigeCost(), .buy = [store] {
                             // The price is read and paid before the reset.
                             store->Spend(store->PrestigeCost());
                             store->ResetStore();
                         }});
    }
    auto addNext = [&](const auto& entities) {
        for (const auto& entity : entities) {
            if (entity->CanUnlock())
                goals.push_back({.cost = entity->UnlockCost(), .buy = [entity] { entity->Unlock(); }});
        }
    };
    addNext(store->Tills());
    addNext(store->Items());
}

std::vector<Player::Offer> Player::Improvements() const {
    std::vector<Offer> offers;
    for (const auto& store : OpenStores()) AddImprovements(store, offers);
    return offers;
}

void Player::AddImprovements(Ref<Store> store, std::vector<Offer>& offers) {
    const StoreModel now(*store);
    // Applies the change to a copy of the model and returns the difference in income: from 10 to
    // 12.5 a second is a gain of 2.5.
    auto gainFrom = [&, income = now.Income()](const auto& change) {
        StoreModel then = now;
        change(then);
        return then.Income() - income;
    };
    auto offerLevels = [&](Ref<BusinessEntityBase> entity, int levels, const auto& change) {
        // The change is tried out at once and may refer to local variables. The purchase runs
        // later, so it captures the entity and the levels by value.
        offers.push_back({entity->GetUpgradeCost(levels), gainFrom(change), [=] { entity->Upgrade(levels); }});
    };

    for (const auto& till : store->UnlockedTills()) {
        // At Level() 10 the steps are 1 and 25 - 11 = 14, which leads to 24; from 24 the longer
        // step is 25, to 49.
        for (int levels : Steps(*till)) {
            // If an order brings 20 now and 30 after the upgrade, the till's figure in the model
            // grows by half.
            double growth = till->MoneyPerOrder(levels) / till->MoneyPerOrder(0);
            offerLevels(till, levels, [&](StoreModel& model) { model.orders[till->Index()] *= growth; });
        }
    }
    for (int levels : Steps(*store->GetManager())) {
        offerLevels(store->GetManager(), levels, [&](StoreModel& model) { model.SetManager(*store, levels); });
    }
    for (const auto& item : store->UnlockedItems()) {
        if (item->Level() >= item->MaxLevel() || item->IsAnotherItemBeingUpgraded()) continue;
        offerLevels(item, 1, [&](StoreModel& model) {
            model.goods[item->Index()] = {item->NextLevelPrice(), item->NextLevelSaleTime()};
        });
    }
    auto upgrades = store->GetUpgradeManager();
    for (const auto& upgrade : upgrades->Upgrades()) {
        if (upgrade->purchased) continue;
        // An upgrade that leaves the modelled income as it was has a gain of 0, and BuyOne takes
        // it once it is small change.
        double gain = gainFrom([&](StoreModel& model) { model.Apply(*upgrade); });
        offers.push_back({upgrade->cost, gain, [=] { upgrades->Purchase(upgrade); }});
    }
}

}  // namespace vestiq
