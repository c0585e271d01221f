#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/collider.h"

namespace vestiq {

// The first collider along a ray, if any.
Ref<Collider> Raycast(const Ray& ray);
// The first that the main camera sees at a point of the screen.
Ref<Collider> ColliderAt(Vec2 screenPoint);

// In screen coordinates.
struct ReachableCollider {
    Ref<Object> object;
    Rect rect;
    // A point where neither the interface nor another collider is in the way.
    Vec2 at;
};

// The colliders that a tap could reach now.
std::vector<ReachableCollider> ReachableColliders();

}  // namespace vestiq
