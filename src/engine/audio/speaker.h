#pragma once

#include <span>

#include "engine/audio/sound_clip.h"

namespace vestiq {

// Where sound comes out. A voice plays one clip, and never over itself.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;

    virtual int AddVoice(const Samples& samples) = 0;
    // From its start.
    virtual void Play(int voice, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Leaves quiet samples as they are and bends loud ones so that none passes 1.
void SoftLimit(std::span<float> samples);

}  // namespace vestiq
