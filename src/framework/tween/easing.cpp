/*
 * Computes the shapes, running from 0 to 1, from which Family builds its three forms of each
 * curve.
 */
#include "framework/tween/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vectors.h"

namespace vestiq::easing {
namespace {

constexpr float kOvershoot = 1.70158f;

// The ends are returned as they are, because at 0 the formula would leave about -0.0005 for a
// period of 0.3.
float Spring(float u, float period) {
    if (u == 0 || u == 1) return u;
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * 2 * kPi / period);
}

// Negative until u reaches s / (s + 1), about 0.63 for kOvershoot, so the value first backs away.
float Overshoot(float u, float s) { return u * u * ((s + 1) * u - s); }

// Four parabolas that meet at 1: at u = 2 / 2.75 the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 =
// 1.
float Drop(float u) {
    auto arc = [u](float peak, float height) { return 7.5625f * (u - peak / 2.75f) * (u - peak / 2.75f) + height; };
    if (u < 1 / 2.75f) return arc(0, 0);
    if (u < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (u < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float SineShape(float u) { return 1 - std::cos(u * kPi / 2); }
float ExpoShape(float u) { return u == 0 ? 0 : std::exp2(10 * (u - 1)); }
float CircShape(float u) { return 1 - std::sqrt(std::max(0.0f, 1 - u * u)); }
float ElasticShape(float u) { return Spring(u, 0.3f); }
float ElasticHalfShape(float u) { return Spring(u, 0.45f); }
float BackShape(float u) { return Overshoot(u, kOvershoot); }
float BackHalfShape(float u) { return Overshoot(u, kOvershoot * 1.525f); }
float BounceShape(float u) { return 1 - Drop(1 - u); }

}  // namespace vestiq::easing
