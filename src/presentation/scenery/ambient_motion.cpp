/*
 * Moves scenery by rewriting its local transform each frame: Hover works its pose out from the
 * clock, while Cruise adds to its present position.
 */
#include "presentation/scenery/ambient_motion.h"

#include <cmath>

#include "engine/core/frame_time.h"

namespace vestiq {

void Hover::OnCreate() { rest = GetObject()->LocalPosition(); }

void Hover::OnUpdate() {
    double now = Time::Now();
    // The resting x shifts the phase, so ornaments side by side do not bob in step.
    auto wave = [&](double rate) { return static_cast<float>(std::sin(now * rate + rest.x)); };
    auto turned = static_cast<float>(std::fmod(now * degreesPerSecond, 360));
    GetObject()->SetLocalPosition(rest + kUp * lift * wave(2.2));
    GetObject()->SetLocalRotation(AngleAxis(turned + rockDegrees * wave(1.3), kUp));
}

void Cruise::OnUpdate() {
    Vec3 position = GetObject()->LocalPosition();
    // The result lies between -reach and reach: with a reach of 40, 41 becomes -39.
    position.x = std::remainder(position.x + speed * Time::Delta(), 2 * reach);
    GetObject()->SetLocalPosition(position);
}

}  // namespace vestiq
