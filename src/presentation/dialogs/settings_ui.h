#pragma once

#include "engine/ui/controls/slider.h"
#include "presentation/dialogs/panel.h"

namespace vestiq {

// The two volumes, in decibels.
class SettingsUI : public Panel {
public:
    Ref<Slider> music;
    Ref<Slider> effects;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vestiq
