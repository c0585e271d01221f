#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// Puts out the Light on its object while the map, which has a light of its own, is open.
class StoreLight : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float intensity = 1;
};

}  // namespace vestiq
