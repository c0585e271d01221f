/*
 * Ties two sliders to the audio volumes. Moving one passes its decibels straight on, and each
 * opening reads the volumes back, so the sliders match what is in force.
 */
#include "presentation/dialogs/settings_ui.h"

#include "presentation/sound/audio.h"

namespace vestiq {

void SettingsUI::OnCreate() {
    Panel::OnCreate();
    music->onValueChanged.Add(this, [](float decibels) { Singleton::Get<Audio>()->SetMusicVolume(decibels); });
    effects->onValueChanged.Add(this, [](float decibels) { Singleton::Get<Audio>()->SetEffectsVolume(decibels); });
}

void SettingsUI::OnEnable() {
    music->SetValue(Singleton::Get<Audio>()->GetMusicVolume());
    effects->SetValue(Singleton::Get<Audio>()->GetEffectsVolume());
}

}  // namespace vestiq
