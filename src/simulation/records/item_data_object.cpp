/*
 * Reads an item's curves and tests sale time and price at the corners of the range that the live
 * records can reach.
 */
#include "simulation/records/item_data_object.h"

#include <cmath>

#include "simulation/records/extent.h"

namespace vestiq {

void ItemDataObject::Members(const JsonArchive& json) {
    // The base reads the unlock and upgrade curves, which this override would otherwise leave
    // unread.
    BusinessEntityDataObject::Members(json);
    json.Member("saleTime", saleTime);
    json.Member("price", price);
    json.Member("upgradeMoneyMinimumSkip", upgradeMoneyMinimumSkip);
    json.Member("upgradeAdMinimumSkip", upgradeAdMinimumSkip);
}

// Every type of curve only rises or only falls, so its two ends tell.
void ItemDataObject::Check() const {
    int highest = HighestItemLevel();
    for (int item = 0, items = MostItems(); item < items; ++item) {
        for (int level : {0, highest}) {
            double seconds = saleTime.Get(item, level);
            // The comparison already fails for NaN; isfinite is there to turn away an infinite
            // time, which would pass it.
            Require(seconds >= kShortestInterval && std::isfinite(seconds), "a sale time must be above 0");
            Require(std::isfinite(price.Get(item, level)), "a price must be a number");
        }
    }
}

}  // namespace vestiq
