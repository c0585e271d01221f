#pragma once

#include "engine/math/color.h"
#include "simulation/records/location_data_object.h"

namespace vestiq {

// Every store has this many tills, and at least as many items.
inline constexpr int kTillsPerStore = 8;

// What sets one store apart from the others.
struct StoreDataObject : GameDataObjectOf<StoreDataObject> {
    double unlockCost = 0;
    std::string storeName;
    std::string unlockCurrency;
    std::vector<std::string> itemNames;
    Record<LocationDataObject> location;
    // By prestige level: the earning multiplier, and the price of the next level.
    std::vector<double> prestigeMultiplier;
    std::vector<double> prestigeCost;
    // Multiplies every price inside the store: of unlocking and raising its items, tills and manager, and of its
    // upgrades. A store that opens when its location is rich is dearer, so that it still has an early game.
    double costMultiplier = 1;

    // These are in no document. A sprite is named by its emoji.
    std::string icon;
    std::vector<Color> itemColors;
    Color lockedColor;
    std::vector<std::string> itemSprites;
    std::vector<std::string> customerItemSprites;

    // A download may name more items than there are looks for; the looks then repeat.
    Color ItemColor(int index) const;
    std::string ItemSprite(int index) const;
    std::string CustomerItemSprite(int index) const;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
