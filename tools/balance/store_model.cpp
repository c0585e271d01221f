/*
 * Estimates what a store earns a second from a handful of rates, without running it. The
 * constructor reads the rates from the store, SetManager and Apply change them for a purchase
 * under trial, and Income weighs what the tills sell against what the manager carries.
 * FindBottleneck adds the live tills and trends to name what limits the store.
 */
#include "balance/store_model.h"

#include <cmath>

#include "simulation/customers/customers.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// The lesser of two, except that near a tie both still count, as they do when customers come unevenly.
double SoftMin(double a, double b) {
    auto [less, more] = std::minmax(a, b);
    if (less <= 0) return 0;
    // The result is less / (1 + r^4)^(1/4), with r the ratio of the two. A tie gives 0.84 of
    // either, and 1 against 2 gives 0.985; it never exceeds the lesser.
    double square = less / more * (less / more);
    return less / std::sqrt(std::sqrt(1 + square * square));
}

}  // namespace

StoreModel::StoreModel(const Store& store)
    : customersPerSecond(1 / store.GetCustomers()->CustomerTime()),
      setupBonus(Port<IOnboarding>().IsComplete(Lesson::Trends) ? store.Tills().front()->BestSetupMultiplier() : 1),
      earningBonus(store.EarningBonus()) {
    for (const auto& item : store.UnlockedItems()) goods.push_back({item->Price(), item->SaleTime()});
    for (const auto& till : store.UnlockedTills()) orders.push_back(till->OrderSize());
    // Comes last, because the length of the tour depends on the number of orders.
    SetManager(store, 0);
}

// Sets both values afresh from the store, so a capacity upgrade tried with Apply before this call
// is lost.
void StoreModel::SetManager(const Store& store, int levelsAhead) {
    const Manager& manager = *store.GetManager();
    double perTill = 2 * manager.GetTravelTime(levelsAhead) + manager.GetTillProcessingTime(levelsAhead);
    tourTime = perTill * static_cast<double>(orders.size()) + manager.GetTotallingTime(levelsAhead);
    capacity = manager.GetCapacity(levelsAhead) * manager.CapacityMultiplier();
}

void StoreModel::Apply(const UpgradeManager::Upgrade& upgrade) {
    double value = upgrade.data->value;
    UpgradeType type = upgrade.data->upgradeType;
    // Only unlocked items are in goods, so an index past its end belongs to one not yet on sale.
    if (IsPerItem(type) && upgrade.index >= std::ssize(goods)) return;
    if (type == UpgradeType::ItemPrice) goods[upgrade.index].price *= value;
    if (type == UpgradeType::ItemSaleTime) goods[upgrade.index].saleTime *= value;
    if (type == UpgradeType::CustomerRate) customersPerSecond *= value;
    if (type == UpgradeType::ManagerCapacity) capacity *= value;
    if (type == UpgradeType::OrderSize) setupBonus *= value;
}

double StoreModel::Sales() const {
    std::vector<double> largestFirst = orders;
    std::ranges::sort(largestFirst, std::greater());
    struct Demand {
        Good good;
        double wanted;
        double served = SoftMin(wanted, 1 / good.saleTime);
    };
    std::vector<Demand> demands;
    demands.reserve(goods.size());
    for (const Good& good : goods) demands.push_back({good, customersPerSecond / static_cast<double>(goods.size())});
    double total = 0;
    // Each till in turn takes the good that brings most from the demand still left. With 1
    // customer a second for a good that takes 2 s, the first till serves 0.49 and leaves 0.51 to a
    // later one.
    for (double order : largestFirst) {
        Demand& best = *std::ranges::max_element(demands, {}, [](const Demand& d) { return d.served * d.good.price; });
        total += order * best.good.price * best.served;
        // Building it anew works out served again for the smaller demand.
        best = {best.good, best.wanted - best.served};
    }
    return total * setupBonus;
}

double StoreModel::Income() const { return SoftMin(Sales(), Carrying()) * earningBonus; }

// Money piles up in the tills; or there are too few tills for the crowd or the goods; or the dearest item is wanted
// faster than it sells; or cashiers stand idle.
Bottleneck FindBottleneck(const Store& store) {
    StoreModel model(store);
    if (model.Carrying() < model.Sales()) return Bottleneck::Manager;
    double servable = 0;
    for (const auto& till : store.UnlockedTills()) servable += 1 / till->GetItem()->SaleTime();
    if (servable < model.customersPerSecond || model.orders.size() < model.goods.size()) return Bottleneck::Tills;
    auto dearest = std::ranges::max(store.UnlockedItems(), {}, [](const auto& item) { return item->Price(); });
    double wanted = model.customersPerSecond * store.GetTrends()->ItemProbabilities()[dearest->Index()];
    // Above 1, one till can't keep up: 0.5 customers a second at 3 s each need 1.5 tills.
    return wanted * dearest->SaleTime() > 1 ? Bottleneck::Items : Bottleneck::Customers;
}

}  // namespace vestiq
