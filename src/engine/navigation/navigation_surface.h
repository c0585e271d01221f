#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/listed.h"

namespace vestiq {

// Something that agents walk round. It must stand under the NavigationSurface, and stand still.
class Obstacle : public Component {
public:
    explicit Obstacle(Bounds box) : box(box) {}

    // In the object's own space.
    Bounds box;

    Bounds WorldBounds() const { return box.Transformed(GetObject()->LocalToWorld()); }
};

// Level ground for agents to walk on. It is laid out once, when the first of them asks for a way.
class NavigationSurface : public Listed<NavigationSurface> {
public:
    // The running surface whose ground is nearest to a point, if any is within a few units.
    static Ref<NavigationSurface> Near(Vec3 point);

    // Flat boxes in the object's own space, which may overlap.
    std::vector<Bounds> floors;
    // How far agents keep from obstacles and from the edge.
    float clearance = 0.3f;

    const WalkableMesh& Ground();

private:
    std::optional<WalkableMesh> ground;
};

}  // namespace vestiq
