/*
 * Tells a deliberate tap from other touches, either by timing a trigger's click against its press,
 * or by looking up the collider under the pointer.
 */
#include "presentation/overlays/taps.h"

#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"

namespace vestiq {

void OnQuickTap(Ref<PointerTrigger> trigger, Ref<Component> owner, float timeout, std::function<void()> tap) {
    // Both callbacks hold this pointer, so the time of the press outlives this call.
    auto downTime = std::make_shared<double>();
    trigger->onDown.Add(owner, [downTime] { *downTime = Time::RealNow(); });
    trigger->onClick.Add(owner, [downTime, timeout, tap = std::move(tap)] {
        if (Time::RealNow() - *downTime < timeout) tap();
    });
}

bool WasJustPressed(Ref<Object> object) {
    const Input& input = GetInput();
    if (!input.PointerWentDown() || !input.IsOneTouchInWorld()) return false;
    Ref<Collider> hit = ColliderAt(input.PointerPosition());
    return hit && hit->GetObject() == object;
}

}  // namespace vestiq
