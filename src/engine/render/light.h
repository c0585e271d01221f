#pragma once

#include "engine/math/color.h"
#include "engine/scene/listed.h"

namespace vestiq {

// A sun that shines along its object's z axis, with the light of the sky and of the ground that goes with it.
class Light : public Listed<Light> {
public:
    // The brightest that is running, which alone lights the scene.
    static Ref<Light> Main();

    // Scales all three colours.
    float intensity = 1;
    Color sun{0.27f, 0.25f, 0.20f};
    Color sky{0.79f, 0.80f, 0.84f};
    Color ground{0.74f, 0.71f, 0.73f};
    // What a shadow multiplies the ground by.
    Color shade{0.76f, 0.75f, 0.85f};

    Vec3 Direction() const { return GetObject()->Rotation() * kForward; }
    // How far along the ground a shadow moves for each unit of its caster's height.
    Vec2 ShadowSlant() const;
};

// The scene fades into the fog's colour between two distances from the camera.
struct Fog {
    bool enabled = false;
    Color color;
    float start = 50;
    float end = 150;
};

inline Fog& GetFog() { return Shared<Fog>(); }

}  // namespace vestiq
