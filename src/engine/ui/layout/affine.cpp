/*
 * Builds a flat transform from an object's local placement, and inverts it or bounds a rectangle
 * with it.
 */
#include "engine/ui/layout/affine.h"

#include "engine/scene/object.h"

namespace vestiq {

Affine Affine::Of(const Object& object) {
    Quat q = object.LocalRotation();
    Vec3 scale = object.LocalScale();
    // These are the first two columns of the quaternion's rotation matrix without their z, each
    // times its scale.
    return {Vec2(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)) * scale.x,
            Vec2(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * scale.y, Vec2(object.LocalPosition())};
}

Vec2 Affine::Undo(Vec2 point) const {
    auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Cramer's rule: with axes (2, 0) and (0, 4) and origin (10, 10), the point (14, 18) gives
    // (16, 16) / 8 = (2, 2).
    return Vec2(cross(point - origin, yAxis), cross(xAxis, point - origin)) / cross(xAxis, yAxis);
}

Rect Affine::Bounds(const Rect& rect) const {
    Vec2 half = glm::abs(rect.Extent()) * 0.5f;
    Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
    Vec2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
}

}  // namespace vestiq
