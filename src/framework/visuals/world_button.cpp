/*
 * Times a press on the collider and runs onClick when it is released soon enough.
 */
#include "framework/visuals/world_button.h"

#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace vestiq {
namespace {

constexpr double kLongestTap = 0.2;

}  // namespace

void WorldButton::OnCreate() {
    Get<Collider>()->pressed.Add(this, [this] { OnPress(); });
    Get<Collider>()->released.Add(this, [this] { OnRelease(); });
}

void WorldButton::OnPress() { ts = Time::RealNow(); }

void WorldButton::OnRelease() {
    if (Time::RealNow() - ts < kLongestTap && GetInput().IsOneTouchInWorld()) OnTap();
}

void WorldButton::OnTap() {
    // Calls a copy, since the action may replace onClick or destroy the button.
    if (auto action = onClick) action();
}

}  // namespace vestiq
