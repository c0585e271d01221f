#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

// Tunes the store camera. Unless said otherwise, a pair holds the value at zoom 0, the closest, and at zoom 1.
struct CameraDataObject : GameDataObjectOf<CameraDataObject> {
    Vec2 offsetY;
    Vec2 offsetZ;
    // The bounds of the target, from where it starts.
    Vec2 xMin, xMax;
    Vec2 zMin, zMax;
    // The gain of a drag along x and z, at zoom 0 and at zoom 1.
    Vec2 controlsMin, controlsMax;
    // For each pixel of a pinch.
    float zoomSpeed = 0;
    float minZoomChange = 0;
    // The seconds that the two eases take.
    float zoomDamp = 0;
    float positionDamp = 0;
    Vec2 fov;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

// The value of a pair at a zoom.
inline float AtZoom(Vec2 pair, float zoom) { return Lerp(pair.x, pair.y, zoom); }

}  // namespace vestiq
