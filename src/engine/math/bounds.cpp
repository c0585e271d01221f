/*
 * Grows and transforms boxes and tests them against other boxes, rays and a camera's view. An
 * empty box has min above max, so its centre and extent mean nothing; the transform, ray and view
 * methods check for that first.
 */
#include "engine/math/bounds.h"

#include <algorithm>

namespace vestiq {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    // Bits 0, 1 and 2 of i pick max for x, y and z: corner 5 is (max.x, min.y, max.z).
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::Overlaps(const Bounds& other) const {
    Vec3 shared = glm::min(max, other.max) - glm::max(min, other.min);
    return shared.x > 0 && shared.y > 0 && shared.z > 0;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    Vec3 size;
    // Each edge adds its absolute reach along every axis. A 2 by 1 by 1 box turned 45 degrees
    // about z becomes 1.41 + 0.71 = 2.12 wide.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(transform[axis])) * Extent()[axis];
    return Around(Vec3(transform * Vec4(Centre(), 1)), size);
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    // Starting at 0 makes a ray from inside enter at 0, and rejects a box behind the origin
    // because leave turns negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float toMin = min[axis] - ray.origin[axis];
        float toMax = max[axis] - ray.origin[axis];
        float pace = ray.direction[axis];
        // A ray parallel to these faces either misses or is not limited by them; neither case may
        // reach the divisions.
        if (pace == 0 && (toMin > 0 || toMax < 0)) return std::nullopt;
        if (pace == 0) continue;
        enter = std::max(enter, std::min(toMin / pace, toMax / pace));
        leave = std::min(leave, std::max(toMin / pace, toMax / pace));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool Bounds::MayShowIn(const Mat4& viewProjection) const {
    if (IsEmpty()) return false;
    const Mat4& m = viewProjection;
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    auto reaches = [centre = Vec4(Centre(), 1), half = Extent() * 0.5f](Vec4 plane) {
        // Tests the corner furthest along the plane's normal; if even that is behind, the whole
        // box is.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // These are the clip limits -w and w on each axis. A box outside the view but not wholly
        // behind any single plane still passes.
        if (!reaches(row(3) + row(axis)) || !reaches(row(3) - row(axis))) return false;
    }
    return true;
}

}  // namespace vestiq
