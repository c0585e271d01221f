#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

namespace vestiq {

// Space has x to the right, y up and z away from the viewer. Vectors start at zero, rotations at none.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Not clamped: t may lie outside 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Degrees about z, then x, then y. A positive x pitches down and a positive y turns right.
Quat Euler(float x, float y, float z);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that turns z to `forward`, with y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The normalised linear blend, the short way round.
Quat Blend(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
Mat4 Inverse(const Mat4& matrix);

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace vestiq
