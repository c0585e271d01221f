#pragma once

#include "simulation/records/business_entity_data_object.h"

namespace vestiq {

// Its curves are read at the manager's level.
struct ManagerDataObject : BusinessEntityDataObject<ManagerDataObject> {
    Function capacity;
    Function tillProcessingTime;
    // Between two neighbouring stops.
    Function travelTime;
    Function totallingTime;
    double boostCapacityMultiplier = 1;
    double boostDuration = 0;
    double boostMaxDuration = 0;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
