/*
 * Chooses the light with the greatest intensity and works out how far its shadows lean.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace vestiq {

Ref<Light> Light::Main() {
    if (Running().empty()) return nullptr;
    return std::ranges::max(Running(), {}, [](const Ref<Light>& light) { return light->intensity; });
}

Vec2 Light::ShadowSlant() const {
    constexpr float kLowestSun = 0.2f;
    Vec3 direction = Direction();
    // A flatter sun counts as 0.2, so a shadow moves at most 1 / 0.2 = 5 units for each unit of
    // height.
    return Vec2(direction.x, direction.z) / std::max(-direction.y, kLowestSun);
}

}  // namespace vestiq
