#pragma once

#include <deque>

#include "engine/audio/speaker.h"

struct Mix_Chunk;

namespace vestiq {

// The desktop's sound device. When there is none it says so once and plays into nothing.
class SdlSpeaker final : public ISpeaker {
public:
    SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override;

    int AddVoice(const Samples& samples) override;
    void Play(int voice, bool loop) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        Samples samples;
        Mix_Chunk* chunk;
    };

    std::deque<Voice> voices;
};

}  // namespace vestiq
