/*
 * Makes its voice at the first Play that gets through and keeps it from then on, even while
 * disabled. Until then ApplyGain does nothing, so Play applies the current volume itself before it
 * starts the sound.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/speaker.h"
#include "engine/core/frame_time.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"

namespace vestiq {

void SoundSource::Play() {
    auto* speaker = Services::Find<ISpeaker>();
    if (!speaker || !IsRunning() || GetWorld().IsInBackground()) return;
    // The first Play has nothing to wait for. With a rest of 0, a second Play at the very same
    // clock reading is still dropped.
    if (lastPlayed && Time::RealNow() - *lastPlayed <= restSeconds) return;
    lastPlayed = Time::RealNow();
    if (!voice) voice = speaker->AddVoice(clip());
    ApplyGain();
    speaker->Play(*voice, loop);
}

void SoundSource::OnCreate() {
    GetMixer().changed.Add(this, [this] { ApplyGain(); });
}

// The first frame may still change the volumes, so a loop waits for it.
void SoundSource::OnEnable() {
    if (loop) StartRoutine(PlayAtEndOfFrame());
}

Routine SoundSource::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    Play();
}

void SoundSource::OnDisable() {
    if (voice) Services::Get<ISpeaker>().Stop(*voice);
}

void SoundSource::ApplyGain() {
    if (voice) Services::Get<ISpeaker>().SetGain(*voice, GetMixer().Gain(group));
}

}  // namespace vestiq
