/*
 * Takes a store straight to a late state, so that benchmarks can measure it at full size.
 */
#pragma once

#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {

// Opens a store, with every till, item and upgrade.
inline void FitOut(Store& store) {
    store.SetStoreMoney(1e100);
    store.Unlock();
    for (const auto& item : store.Items()) item->Unlock();
    for (const auto& upgrade : store.GetUpgradeManager()->Upgrades()) store.GetUpgradeManager()->Purchase(upgrade);
    for (const auto& till : store.Tills()) {
        till->Unlock();
        till->Upgrade(100);
        // Each till sells the item of its own index, so there must be at least as many items as
        // tills.
        till->SetItem(store.Items()[till->Index()]);
    }
    store.GetManager()->Upgrade(400);
}

}  // namespace vestiq
