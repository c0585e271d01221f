#pragma once

#include <span>

#include "engine/mesh/mesh.h"

namespace vestiq {

inline constexpr float kPlanetRadius = 10;

// A location's corner of the planet.
struct Region {
    const char* locationId;
    Vec2 latitudeAndLongitude;
    Color accent;
    Color lowland;
    Color highland;
    // What is scattered over its land: a thing that stands on the origin, given a number from 0 to 1 to vary it by.
    Mesh (*scenery)(float variety);

    Vec3 Direction() const;
};

std::span<const Region> Regions();

// Sea, land and all that stands on it.
Mesh Planet();
Mesh Clouds();
Mesh Stars();
// A little shop under a pin, facing -z.
Mesh Marker(Color accent);

// The turn that stands a thing upright on the planet at `direction`, with its z axis to the north.
Quat Standing(Vec3 direction);

}  // namespace vestiq
