/*
 * Reads what sets a store apart, checks it, and picks the look of an item by its index.
 */
#include "simulation/records/store_data_object.h"

#include <algorithm>

namespace vestiq {
namespace {

// Wraps the index round the list, so with 3 colours item 7 gets entry 1. An empty list gives a
// default value instead of dividing by zero. The index must not be negative, because it turns
// unsigned before the remainder is taken.
template <class T>
T Repeating(const std::vector<T>& list, int index) {
    return list.empty() ? T() : list[index % list.size()];
}

}  // namespace

Color StoreDataObject::ItemColor(int index) const { return Repeating(itemColors, index); }

std::string StoreDataObject::ItemSprite(int index) const { return Repeating(itemSprites, index); }

std::string StoreDataObject::CustomerItemSprite(int index) const { return Repeating(customerItemSprites, index); }

void StoreDataObject::Members(const JsonArchive& json) {
    json.Member("unlockCost", unlockCost);
    json.Member("storeName", storeName);
    json.Member("unlockCurrency", unlockCurrency);
    json.Member("itemNames", itemNames);
    json.Member("location", location);
    json.Member("prestigeMultiplier", prestigeMultiplier);
    json.Member("prestigeCost", prestigeCost);
    json.Member("costMultiplier", costMultiplier);
}

void StoreDataObject::Check() const {
    Require(static_cast<bool>(location), "a store needs a location");
    Require(itemNames.size() >= kTillsPerStore, "a store needs at least as many items as tills");
    // Costs are the steps between levels, so 3 costs need at least 4 multipliers, for levels 0 to
    // 3. Passing this also proves the list is not empty, which the minimum below needs.
    Require(prestigeMultiplier.size() > prestigeCost.size(), "a store needs more prestige multipliers than costs");
    Require(std::ranges::min(prestigeMultiplier) > 0, "a prestige multiplier must be above 0");
    Require(costMultiplier > 0, "a store's cost multiplier must be above 0");
}

}  // namespace vestiq
