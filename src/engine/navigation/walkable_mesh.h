#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vestiq {

// Where a body of some radius can stand on level ground, and the ways from one such place to another.
class WalkableMesh {
public:
    // The floors are all at one height. Throws when they leave nowhere to stand.
    WalkableMesh(const std::vector<Bounds>& floors, const std::vector<Bounds>& obstacles, float bodyRadius);

    // Nothing when there is no ground within a few units.
    std::optional<Vec3> Nearest(Vec3 point) const;
    // The corners of the way, without its start. It ends as near to `to` as can be reached.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    // Where a short straight step ends, sliding along whatever is in its way.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Spot {
        unsigned int polygon = 0;
        Vec3 point;
    };

    Spot Locate(Vec3 point) const;

    float height;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace vestiq
