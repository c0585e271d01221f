#pragma once

#include "simulation/records/business_entity_data_object.h"

namespace vestiq {

// Its curves are read at an item's index and level.
struct ItemDataObject : BusinessEntityDataObject<ItemDataObject> {
    Function2 saleTime;
    Function2 price;
    Function2 upgradeMoneyMinimumSkip;
    Function2 upgradeAdMinimumSkip;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
