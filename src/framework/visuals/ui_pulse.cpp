/*
 * Moves the scale between its default and maxScale along a sine wave.
 */
#include "framework/visuals/ui_pulse.h"

#include <cmath>

#include "engine/core/frame_time.h"

namespace vestiq {

void UIPulse::OnLateUpdate() {
    timeCounter += Time::RealDelta();
    // Without a fade time, 2 passes the limit of 1 at once.
    if (toBeRemoved) fadeOut += fadeOutTime > 0 ? Time::RealDelta() / fadeOutTime : 2;
    if (fadeOut > 1) return Destroy();
    // Taking off a quarter turn starts the swing at 0, the default scale.
    float swing = 0.5f + 0.5f * std::sin(timeCounter * pulseSpeed - kPi / 2);
    GetObject()->SetLocalScale(defaultScale * Lerp(1.0f, maxScale, swing * (1 - fadeOut)));
}

}  // namespace vestiq
