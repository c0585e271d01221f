/*
 * Describes a place that stores refer to by record: its name, the scene to load and the currency
 * used there.
 */
#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

struct LocationDataObject : GameDataObjectOf<LocationDataObject> {
    std::string locationName;
    std::string scene;
    std::string currency;

    void Members(const JsonArchive& json) override {
        json.Member("locationName", locationName);
        json.Member("scene", scene);
        json.Member("currency", currency);
    }
};

}  // namespace vestiq
