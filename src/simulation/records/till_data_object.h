#pragma once

#include "simulation/records/business_entity_data_object.h"

namespace vestiq {

struct TillDataObject : BusinessEntityDataObject<TillDataObject> {
    // Units in one sale, by the till's index and level.
    Function2 orderSize;
    double bestSetupMultiplier = 1;
    int maxTapsToCollect = 1;

    void Members(const JsonArchive& json) override {
        BusinessEntityDataObject::Members(json);
        json.Member("orderSize", orderSize);
        json.Member("bestSetupMultiplier", bestSetupMultiplier);
        json.Member("maxTapsToCollect", maxTapsToCollect);
    }
};

}  // namespace vestiq
