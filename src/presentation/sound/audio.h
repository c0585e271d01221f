#pragma once

#include <map>

#include "engine/audio/sound_source.h"
#include "framework/singleton.h"
#include "simulation/ports/sound.h"

namespace vestiq {

// Plays the sound sources among its children by name, and keeps the player's two volumes.
class Audio : public Singleton, public ISound {
public:
    // An unknown name plays nothing.
    void Play(std::string_view name) override;
    void Mute() override { GetMixer().SetVolume(Mixer::Group::Master, Mixer::kSilent); }
    void Unmute() override { GetMixer().SetVolume(Mixer::Group::Master, 0); }

    // In decibels.
    float GetMusicVolume() const { return GetMixer().Volume(Mixer::Group::Music); }
    float GetEffectsVolume() const { return GetMixer().Volume(Mixer::Group::Effects); }
    void SetMusicVolume(float decibels) { GetMixer().SetVolume(Mixer::Group::Music, decibels); }
    void SetEffectsVolume(float decibels) { GetMixer().SetVolume(Mixer::Group::Effects, decibels); }

    // Does nothing before Load, so that the defaults are never written over the player's choice.
    void Save();
    void Load();

private:
    void Register() override;
    void OnStart() override { Load(); }
    void OnBackground() override { Save(); }
    void OnQuit() override { Save(); }

    std::map<std::string, Ref<SoundSource>, std::less<>> sounds;
    bool loaded = false;
};

}  // namespace vestiq
