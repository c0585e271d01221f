/*
 * Squeezes what exceeds 0.6 into the remaining 0.4 with tanh, keeping the sign: 1.0 becomes about
 * 0.905.
 */
#include "engine/audio/speaker.h"

#include <cmath>

namespace vestiq {

void SoftLimit(std::span<float> samples) {
    constexpr float kKnee = 0.6f;
    for (float& sample : samples) {
        float over = std::abs(sample) - kKnee;
        if (over > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
    }
}

}  // namespace vestiq
