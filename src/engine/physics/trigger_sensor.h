#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace vestiq {

// A moving body that reports each trigger collider it comes to overlap.
class TriggerSensor : public Component {
public:
    explicit TriggerSensor(Bounds box) : box(box) {}

    // In the object's own space.
    Bounds box;
    Event<Ref<Collider>> entered;

private:
    void OnLateUpdate() override;

    std::vector<Ref<Collider>> inside;
};

}  // namespace vestiq
