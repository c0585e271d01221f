#pragma once

#include "engine/core/event.h"
#include "engine/math/bounds.h"
#include "engine/scene/listed.h"

namespace vestiq {

// A box that moves and turns with its object. Rays hit it, and so do the presses that the interface leaves.
class Collider : public Listed<Collider> {
public:
    explicit Collider(Bounds box) : box(box) {}

    // In the object's own space.
    Bounds box;
    // A trigger is noticed by each TriggerSensor that walks into it.
    bool isTrigger = false;

    Event<> pressed;
    // The press that began on this collider has ended on it too.
    Event<> released;

    Bounds WorldBounds() const { return box.Transformed(GetObject()->LocalToWorld()); }
    // How far along the ray it is first hit.
    std::optional<float> Hit(const Ray& ray) const;

private:
    void OnCreate() override;
};

}  // namespace vestiq
