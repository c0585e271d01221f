#pragma once

#include <optional>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vestiq {

// Plays one clip through the mixer.
class SoundSource : public Component {
public:
    SoundClip clip;
    Mixer::Group group = Mixer::Group::Effects;
    // A looping source plays for as long as it runs.
    bool loop = false;
    // A Play this soon after the last, in real seconds, is dropped, so that a rush of them does not become a rattle.
    float restSeconds = 0;

    // From the start.
    void Play();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine PlayAtEndOfFrame();
    void ApplyGain();

    std::optional<int> voice;
    std::optional<double> lastPlayed;
};

}  // namespace vestiq
