/*
 * Holds the root lists of a business, its stores and its locations, as records read from JSON, and
 * refuses a business that lacks either.
 */
#pragma once

#include "simulation/records/store_data_object.h"

namespace vestiq {

struct BusinessDataObject : GameDataObjectOf<BusinessDataObject> {
    // Granted by the tutorial.
    double initialGems = 0;
    std::vector<Record<LocationDataObject>> locations;
    std::vector<Record<StoreDataObject>> stores;

    void Members(const JsonArchive& json) override {
        json.Member("initialGems", initialGems);
        json.Member("locations", locations);
        json.Member("stores", stores);
    }

    // An empty list is tested apart from AllPresent, which looks at the entries that are there.
    void Check() const override {
        Require(!stores.empty() && AllPresent(stores), "the business needs its stores");
        Require(!locations.empty() && AllPresent(locations), "the business needs its locations");
    }
};

}  // namespace vestiq
