#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// Swings its object's scale in real time, to draw the eye to it.
class UIPulse : public Component {
public:
    float maxScale = 1.05f;
    // In radians a second.
    float pulseSpeed = 7;
    float fadeOutTime = 0.1f;

    // Eases back to the scale it found, then destroys itself.
    void Remove() { toBeRemoved = true; }

private:
    void OnCreate() override { defaultScale = GetObject()->LocalScale(); }
    void OnDisable() override { GetObject()->SetLocalScale(defaultScale); }
    void OnLateUpdate() override;

    Vec3 defaultScale{1};
    float timeCounter = 0;
    float fadeOut = 0;
    bool toBeRemoved = false;
};

}  // namespace vestiq
