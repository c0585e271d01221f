/*
 * Finds the surface nearest to a point and lays out its ground on first use, which a search by
 * Near can trigger for each running surface.
 */
#include "engine/navigation/navigation_surface.h"

namespace vestiq {

Ref<NavigationSurface> NavigationSurface::Near(Vec3 point) {
    Ref<NavigationSurface> best;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& surface : Running()) {
        auto spot = surface->Ground().Nearest(point);
        if (!spot || glm::distance(*spot, point) >= nearest) continue;
        nearest = glm::distance(*spot, point);
        best = surface;
    }
    return best;
}

const WalkableMesh& NavigationSurface::Ground() {
    if (ground) return *ground;
    std::vector<Bounds> placed, obstacles;
    for (const Bounds& floor : floors) placed.push_back(floor.Transformed(GetObject()->LocalToWorld()));
    // Inactive obstacles count as well, because the result is kept and waking one later would not
    // change it.
    for (const auto& obstacle : GetObject()->GetAllInChildren<Obstacle>(Inactive::Include)) {
        obstacles.push_back(obstacle->WorldBounds());
    }
    return ground.emplace(placed, obstacles, clearance);
}

}  // namespace vestiq
