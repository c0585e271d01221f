#pragma once

#include "engine/core/frame_time.h"
#include "engine/scene/object.h"

namespace vestiq {

// Turns a spinner clockwise.
class ZentaraRotateBehaviour : public Component {
public:
    // In degrees a second.
    float rotationSpeed = 15;

private:
    void OnLateUpdate() override {
        GetObject()->SetLocalRotation(GetObject()->LocalRotation() * Euler(0, 0, -rotationSpeed * Time::Delta()));
    }
};

}  // namespace vestiq
