/*
 * Builds rotations and transforms on GLM, taking angles in degrees and z as forward.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace vestiq {

// The rightmost factor acts first, so the order of the factors matters.
Quat Euler(float x, float y, float z) { return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), glm::normalize(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) return {};
    forward = glm::normalize(forward);
    // When up is parallel to forward their cross product vanishes and gives no right axis, so
    // another up stands in: y, or z when forward is itself nearly vertical.
    if (glm::length(glm::cross(up, forward)) < kTiny) up = std::abs(forward.y) < 0.9f ? kUp : kForward;
    Vec3 right = glm::normalize(glm::cross(up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Blend(Quat from, Quat to, float t) {
    // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, makes scale act before rotation, and
    // position last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

}  // namespace vestiq
