/*
 * Plays sounds for callers of the ISound port, and keeps the music and effects volumes in the
 * settings as JSON. Register binds the port and collects the sources, Load runs at the start, and
 * Save runs on going to the background or quitting. The mixer holds the current volumes, so there
 * is no second copy here to keep in step.
 */
#include "presentation/sound/audio.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "framework/game_data/json_archive.h"
#include "services/settings/settings.h"

namespace vestiq {
namespace {

constexpr const char* kKey = "audio";

struct Volumes {
    float musicVolume;
    float effectsVolume;

    void Members(const JsonArchive& json) {
        json.Member("musicVolume", musicVolume);
        json.Member("effectsVolume", effectsVolume);
    }
};

}  // namespace

void Audio::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Services::Bind<ISound>(this);
    for (const auto& child : GetObject()->Children()) {
        // Children without a SoundSource are passed over, and of two with the same name the later
        // one wins.
        if (auto source = child->Get<SoundSource>()) sounds[child->Name()] = source;
    }
}

void Audio::Play(std::string_view name) {
    if (auto found = sounds.find(name); found != sounds.end()) found->second->Play();
}

void Audio::Save() {
    if (!loaded) return;
    Volumes volumes{GetMusicVolume(), GetEffectsVolume()};
    Settings().SetString(kKey, JsonArchive::Write([&](const JsonArchive& json) { volumes.Members(json); }));
    Settings().Flush();
}

void Audio::Load() {
    // Set before the early return and the parsing, so that absent or unreadable preferences do not
    // block later saves.
    loaded = true;
    if (!Settings().Has(kKey)) return;
    try {
        Volumes volumes{GetMusicVolume(), GetEffectsVolume()};
        // The mixer is touched only after the whole text is read, so a failure here leaves both
        // volumes as they were.
        JsonArchive::Read(Settings().GetString(kKey), [&](const JsonArchive& json) { volumes.Members(json); });
        SetMusicVolume(volumes.musicVolume);
        SetEffectsVolume(volumes.effectsVolume);
    } catch (const std::exception& failure) {
        Log::Error("Unable to load audio preferences ({})", failure.what());
    }
}

}  // namespace vestiq
