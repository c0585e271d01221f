#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

// How the map's camera answers the fingers.
struct MapCameraDataObject : GameDataObjectOf<MapCameraDataObject> {
    // From the globe, at zoom 0 and at zoom 1.
    Vec2 distance;
    float distanceSpeed = 0;
    float distanceDamp = 0;
    float minDistanceChange = 0;
    // Degrees for each point of a drag across, and of one up.
    Vec2 rotationControls;
    float rotationDamp = 0;
    float focusTime = 0;

    void Members(const JsonArchive& json) override {
        json.Member("distance", distance);
        json.Member("distanceSpeed", distanceSpeed);
        json.Member("distanceDamp", distanceDamp);
        json.Member("minDistanceChange", minDistanceChange);
        json.Member("rotationControls", rotationControls);
        json.Member("rotationDamp", rotationDamp);
        json.Member("focusTime", focusTime);
    }

    void Check() const override { Require(distance.x != distance.y, "the two distances must differ"); }
};

}  // namespace vestiq
