#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace vestiq {

// The three volumes, in decibels. Music and effects both pass through the master.
class Mixer {
public:
    enum class Group { Master, Music, Effects };

    static constexpr float kSilent = -80;

    float Volume(Group group) const { return volumes[static_cast<int>(group)]; }
    // Kept between kSilent and 0.
    void SetVolume(Group group, float decibels);
    // The factor that a sound of the group is played at.
    float Gain(Group group) const;

    Event<> changed;

private:
    float volumes[3] = {};
};

inline Mixer& GetMixer() { return Shared<Mixer>(); }

}  // namespace vestiq
