#pragma once

#include "framework/tween/tween.h"

namespace vestiq {

// Slows game time to a stop while its panel is shown. Time runs again when the last such panel closes.
class Pause : public Component {
public:
    // Seconds of game time before the slowing begins, and seconds of real time that it takes.
    float delay = 0;
    float time = 0.2f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine SlowDown();

    Tween tween;
};

}  // namespace vestiq
