/*
 * Reads the manager's curves and boost numbers, and requires a positive capacity and times long
 * enough for the clock to move on.
 */
#include "simulation/records/manager_data_object.h"

#include "simulation/records/extent.h"

namespace vestiq {

void ManagerDataObject::Members(const JsonArchive& json) {
    BusinessEntityDataObject::Members(json);
    json.Member("capacity", capacity);
    json.Member("tillProcessingTime", tillProcessingTime);
    json.Member("travelTime", travelTime);
    json.Member("totallingTime", totallingTime);
    json.Member("boostCapacityMultiplier", boostCapacityMultiplier);
    json.Member("boostDuration", boostDuration);
    json.Member("boostMaxDuration", boostMaxDuration);
}

void ManagerDataObject::Check() const {
    // A boost multiplier below 1 is accepted, but 0 or less is not, as it would leave no capacity.
    Require(capacity.Get(0) > 0 && boostCapacityMultiplier > 0, "the manager's capacity must be above 0");
    for (const Function& time : {tillProcessingTime, travelTime, totallingTime}) {
        // Exactly 0.001 seconds passes at level 0, while 0.0005 fails.
        Require(time.Get(0) >= kShortestInterval, "the manager's times must be above 0");
    }
}

}  // namespace vestiq
