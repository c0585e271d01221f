/*
 * Advances one phase by the distance walked and poses body, feet and tail from it, so a standing
 * animal keeps its last pose.
 */
#include "presentation/scenery/animal_gait.h"

#include <cmath>

#include "engine/core/frame_time.h"

namespace vestiq {

void AnimalGait::OnLateUpdate() {
    if (!agent->IsWalking()) return;
    // A step is half a cycle: at 4 steps per unit, half a unit walked makes 2 steps, one full
    // turn.
    phase = std::fmod(phase + kPi * manner.stepsPerUnit * agent->Speed() * Time::Delta(), 2 * kPi);
    float swing = std::sin(phase), lift = std::cos(phase);
    body->SetLocalPosition(kUp * std::abs(lift) * manner.hop);
    body->SetLocalRotation(Euler(0, 0, lift * manner.waddleDegrees));
    feet[0]->SetLocalPosition(Vec3(0, std::max(lift, 0.0f) / 2, swing) * manner.reach);
    feet[1]->SetLocalPosition(Vec3(0, std::max(-lift, 0.0f) / 2, -swing) * manner.reach);
    tail->SetLocalRotation(Euler(0, swing * 24, 0));
}

}  // namespace vestiq
