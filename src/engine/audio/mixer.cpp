/*
 * Adds the master's decibels to a group's and turns the sum into an amplitude factor: -6 and -14
 * make -20, which is 0.1.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace vestiq {

void Mixer::SetVolume(Group group, float decibels) {
    volumes[static_cast<int>(group)] = std::clamp(decibels, kSilent, 0.0f);
    changed.Raise();
}

float Mixer::Gain(Group group) const {
    float decibels = Volume(Group::Master) + (group == Group::Master ? 0 : Volume(group));
    // Silence is exactly 0, where the formula would leave 0.0001.
    return decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace vestiq
