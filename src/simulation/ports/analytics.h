#pragma once

#include "simulation/ports/port.h"

namespace vestiq {

class Item;
class Manager;
class Store;
class Till;

// Hears of the player's progress.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void OnUnlockStore(Ref<Store>) {}
    virtual void OnUnlockTill(Ref<Till>) {}
    virtual void OnUnlockItem(Ref<Item>) {}
    virtual void OnUpgradeTill(Ref<Till>) {}
    virtual void OnUpgradeManager(Ref<Manager>) {}
    virtual void OnUpgradeItem(Ref<Item>, int /*newLevel*/) {}
    virtual void OnPrestige(Ref<Store>) {}

    // The business is being saved, and will flush the settings.
    virtual void Save() {}
};

}  // namespace vestiq
