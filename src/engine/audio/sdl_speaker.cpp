/*
 * Plays voices through SDL_mixer, using a voice's index as its channel number, so each voice has a
 * channel of its own and playing it again restarts it. Samples are kept here and handed over
 * unconverted, and the finished mix passes through SoftLimit on its way to the device.
 */
#include "engine/audio/sdl_speaker.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace vestiq {
namespace {

// About 23 ms of sound at 44100 samples a second.
constexpr int kBufferSamples = 1024;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows the device no changes of format, so the mix is mono float, as AddVoice
    // and LimitMix assume.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) return true;
    // Undoes the initialisation, so that the next attempt starts afresh and picks up the dummy
    // driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The sound library's own complaints run to a dozen lines when a machine has no device.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = SDL_LoadObject("libasound.so.2");
    auto* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::Ignore);
    if (alsa) SDL_UnloadObject(alsa);
}

void LimitMix(void* /*unused*/, Uint8* stream, int bytes) {
    SoftLimit({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

SdlSpeaker::SdlSpeaker() {
    HushAlsa();
    if (!OpenDevice()) {
        Log::Warning("no sound device; playing in silence");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        OpenDevice();
    }
    Mix_SetPostMix(LimitMix, nullptr);
}

SdlSpeaker::~SdlSpeaker() {
    // A chunk only points at its voice's samples, so this frees the chunk and the deque frees the
    // samples afterwards.
    for (Voice& voice : voices) Mix_FreeChunk(voice.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSpeaker::AddVoice(const Samples& samples) {
    Voice& voice = voices.emplace_back(samples);
    // Quick loading does not copy, so the samples must stay where they are. A deque does not move
    // its elements when it grows at the end.
    voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()), samples.size() * sizeof(float));
    int count = static_cast<int>(voices.size());
    // An argument of -1 only asks for the count. Channels are added but not taken away, since
    // lowering the count would stop those beyond it.
    if (Mix_AllocateChannels(-1) < count) Mix_AllocateChannels(count);
    return count - 1;
}

void SdlSpeaker::Play(int voice, bool loop) { Mix_PlayChannel(voice, voices[voice].chunk, loop ? -1 : 0); }

void SdlSpeaker::Stop(int voice) { Mix_HaltChannel(voice); }

void SdlSpeaker::SetGain(int voice, float gain) {
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlSpeaker::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

}  // namespace vestiq
