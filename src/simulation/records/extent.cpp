/*
 * Scans the live records for the largest store count, item count and item level, so that the
 * records' own checks know how far to test their curves.
 */
#include "simulation/records/extent.h"

#include "framework/game_data/game_data.h"
#include "simulation/numbers.h"
#include "simulation/records/business_data_object.h"
#include "simulation/records/store_balance_data_object.h"
#include "simulation/records/upgrade_data_object.h"

namespace vestiq {

// Starting at 1 makes callers that loop over stores test index 0 even when no business is loaded.
int MostStores() {
    size_t most = 1;
    for (const auto& business : GameData::AllOf<BusinessDataObject>()) most = std::max(most, business->stores.size());
    return static_cast<int>(most);
}

int MostItems() {
    size_t most = kTillsPerStore;
    for (const auto& store : GameData::AllOf<StoreDataObject>()) most = std::max(most, store->itemNames.size());
    return static_cast<int>(most);
}

// An upper bound: the highest cap of any balance at any store index, plus every level of every
// upgrade that raises the cap. A cap of 100 and an upgrade worth 10 with 5 levels give 150.
int HighestItemLevel() {
    double highest = 0;
    for (const auto& balance : GameData::AllOf<StoreBalanceDataObject>()) {
        for (int store = 0, stores = MostStores(); store < stores; ++store) {
            highest = std::max(highest, balance->maxItemLevel.Get(store));
        }
    }
    for (const auto& upgrade : GameData::AllOf<UpgradeDataObject>()) {
        if (IsLevelCap(upgrade->upgradeType)) highest += upgrade->value * upgrade->levels;
    }
    return ToCount(highest);
}

}  // namespace vestiq
