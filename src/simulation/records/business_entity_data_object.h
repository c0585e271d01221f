#pragma once

#include "framework/game_data/record.h"
#include "simulation/kernel/function.h"

namespace vestiq {

// What it takes to unlock and to upgrade a store, an item, a till or a manager.
struct EntityCurves {
    // By the entity's index.
    Function unlockCost;
    // By index and level. The cost at a level is that of going on to the next.
    Function2 upgradeTime;
    Function2 upgradeCost;
};

template <class T>
struct BusinessEntityDataObject : GameDataObjectOf<T>, EntityCurves {
    void Members(const JsonArchive& json) override {
        json.Member("unlockCost", unlockCost);
        json.Member("upgradeTime", upgradeTime);
        json.Member("upgradeCost", upgradeCost);
    }
};

}  // namespace vestiq
