/*
 * Passes the pointer's presses to the collider under it and tests rays against a collider's box.
 * The first collider made sets up the shared Presses, which remembers in `held` where a press
 * began and looks again when it ends.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/scene/world.h"

namespace vestiq {
namespace {

// Carries the primary pointer's presses to the colliders.
class Presses : public Tracked {
public:
    Presses() {
        GetWorld().On(World::Stage::Pointer).Add(this, [this] { Deliver(GetInput()); });
    }

private:
    void Deliver(const Input& input) {
        Vec2 position = input.PointerPosition();
        if (input.PointerWentDown()) {
            // A press on the interface or on nothing clears `held`, so its end raises no event
            // even over a collider.
            held = input.IsOverInterface(position) ? nullptr : ColliderAt(position);
            if (held) held->pressed.Raise();
        } else if (input.PointerWentUp() && held && held == ColliderAt(position)) {
            held->released.Raise();
        }
    }

    Ref<Collider> held;
};

}  // namespace

std::optional<float> Collider::Hit(const Ray& ray) const {
    Mat4 toLocal = Inverse(GetObject()->LocalToWorld());
    // With a w of 0 the direction ignores the object's position and takes just its turn and scale.
    Ray local{Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
    // A scale of zero has no inverse. The dot product takes in all six numbers, so one that is
    // infinite or NaN is enough to spoil it.
    bool scaledToNothing = !std::isfinite(glm::dot(local.origin, local.direction));
    return scaledToNothing ? std::nullopt : box.Entry(local);
}

void Collider::OnCreate() { Shared<Presses>(); }

}  // namespace vestiq
