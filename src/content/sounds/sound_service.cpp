/*
 * Builds the tree of sound sources, one child for each effect plus a looping one for the music.
 * Clips are handed over as functions that render samples on demand, not as finished samples.
 */
#include "content/sounds/sound_service.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "presentation/sound/audio.h"

namespace vestiq {

Ref<Object> SoundService(Ref<Object> parent) {
    auto root = Object::Create("Audio", parent);
    auto audio = root->Add<Audio>();
    audio->SetMusicVolume(-6);
    audio->SetEffectsVolume(0);
    for (sounds::Effect& effect : sounds::Effects()) {
        auto source = Object::Create(effect.name, root)->Add<SoundSource>();
        // The score moves into the closure, since the list of effects is gone after the loop.
        source->clip = [score = std::move(effect.score)] { return score.Render(); };
        source->restSeconds = effect.restSeconds;
    }
    auto music = Object::Create("music", root)->Add<SoundSource>();
    music->clip = sounds::Music;
    music->group = Mixer::Group::Music;
    music->loop = true;
    return root;
}

}  // namespace vestiq
