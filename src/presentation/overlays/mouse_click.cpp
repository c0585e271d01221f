/*
 * Turns a collider's presses and releases into two events, of which the click depends on how long
 * the press lasted.
 */
#include "presentation/overlays/mouse_click.h"

#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace vestiq {

void MouseClick::OnCreate() {
    Get<Collider>()->pressed.Add(this, [this] { Press(); });
    Get<Collider>()->released.Add(this, [this] { Release(); });
}

void MouseClick::Press() {
    ts = Time::RealNow();
    if (Enabled()) pressEvent.Raise();
}

void MouseClick::Release() {
    constexpr double kLongestClick = 0.2;
    // Real time keeps a slowed game from stretching the limit: 0.15 seconds counts, 0.2 does not.
    if (Time::RealNow() - ts < kLongestClick && GetInput().IsOneTouchInWorld()) clickEvent.Raise();
}

}  // namespace vestiq
