/*
 * Rebuilds the list of overlapped triggers on each late update and raises `entered` for those not
 * in the previous list. Staying inside raises nothing more, but leaving and returning does.
 */
#include "engine/physics/trigger_sensor.h"

#include <algorithm>

namespace vestiq {

void TriggerSensor::OnLateUpdate() {
    Bounds body = box.Transformed(GetObject()->LocalToWorld());
    auto before = std::exchange(inside, {});
    for (const auto& collider : Collider::Running()) {
        if (collider->isTrigger && collider->WorldBounds().Overlaps(body)) inside.push_back(collider);
    }
    for (const auto& trigger : inside) {
        if (std::ranges::find(before, trigger) == before.end()) entered.Raise(trigger);
    }
}

}  // namespace vestiq
