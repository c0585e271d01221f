/*
 * Turns each upgrade record into separate entries, sells them and combines the bought ones into
 * values. The entries are owned by one list, while a second points to them in order of cost.
 * Results are cached, so a change to a purchased flag must be followed by clearing the cache.
 * Initialise needs the store's record, items and tills in place, as AddLevel counts and prices by
 * them.
 */
#include "simulation/store/upgrade_manager.h"

#include "simulation/store/store.h"

namespace vestiq {

void UpgradeManager::Initialise() {
    for (const auto& record : upgradesData) {
        for (int level = 0; level < record->levels; ++level) AddLevel(record, level);
    }
    std::ranges::stable_sort(upgrades, {}, [](const auto& upgrade) { return upgrade->cost; });
    cachedValues = {};
}

void UpgradeManager::AddLevel(const Record<UpgradeDataObject>& record, int level) {
    auto store = Get<Store>();
    UpgradeType type = record->upgradeType;
    size_t count = IsPerItem(type) ? store->Items().size() : IsPerTill(type) ? store->Tills().size() : 1;
    for (int index = 0; std::cmp_less(index, count); ++index) {
        // A deque does not move its elements when it grows at the end, so what upgrades points to
        // stays where it is.
        Upgrade& upgrade = entries.emplace_back();
        upgrade.data = record;
        upgrade.level = level;
        upgrade.index = index;
        upgrade.cost = IsPerItem(type) || IsPerTill(type) ? record->cost2.Get(index, level) : record->cost.Get(level);
        upgrade.cost *= store->StoreData()->costMultiplier;
        upgrades.emplace_back(&upgrade);
    }
}

double UpgradeManager::GetValue(UpgradeType type, int index) const {
    // Asking for index 3 of an empty list works out 0 to 3 and keeps them for later calls.
    std::vector<double>& values = cachedValues[static_cast<size_t>(type)];
    while (std::ssize(values) <= index) values.push_back(Combine(type, static_cast<int>(values.size())));
    return values[index];
}

double UpgradeManager::Combine(UpgradeType type, int index) const {
    // These starting values make no purchase mean no change; caps of 5 and 10 add up to 15,
    // factors of 2 and 1.5 multiply to 3.
    double total = IsLevelCap(type) ? 0 : 1;
    for (const Upgrade& upgrade : entries) {
        if (!upgrade.purchased || upgrade.index != index || upgrade.data->upgradeType != type) continue;
        total = IsLevelCap(type) ? total + upgrade.data->value : total * upgrade.data->value;
    }
    return total;
}

void UpgradeManager::Purchase(Ref<Upgrade> upgrade) {
    auto store = Get<Store>();
    if (upgrade->purchased || store->Money() < upgrade->cost) return;
    store->Spend(upgrade->cost);
    upgrade->purchased = true;
    cachedValues = {};
}

bool UpgradeManager::CanPurchase() const {
    // The list is sorted by cost, so the first one not bought is the cheapest and one price check
    // is enough.
    auto cheapest = std::ranges::find_if(upgrades, [](const auto& upgrade) { return !upgrade->purchased; });
    return cheapest != upgrades.end() && (*cheapest)->cost <= Get<Store>()->Money();
}

void UpgradeManager::OnResetStore() {
    for (Upgrade& upgrade : entries) upgrade.purchased = false;
    cachedValues = {};
}

void UpgradeManager::Serialize(Persistence& p) const {
    p.upgrades.clear();
    for (const auto& upgrade : upgrades) {
        p.upgrades.push_back({upgrade->level, upgrade->index, upgrade->data.Id(), upgrade->purchased});
    }
}

void UpgradeManager::Deserialize(const Persistence& p) {
    for (const UpgradePersistence& saved : p.upgrades) {
        // Matching by level, index and record means the saved order does not matter; a saved entry
        // without a match is skipped.
        auto found = std::ranges::find_if(entries, [&](const Upgrade& upgrade) {
            return upgrade.level == saved.level && upgrade.index == saved.index && upgrade.data.Id() == saved.id;
        });
        if (found != entries.end()) found->purchased = saved.purchased;
    }
    cachedValues = {};
}

}  // namespace vestiq
