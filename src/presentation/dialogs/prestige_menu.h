#pragma once

#include "presentation/dialogs/panel.h"

namespace vestiq {

// Offers to restart the current store at a higher income multiplier.
class PrestigeMenu : public Panel {
public:
    Ref<Text> title;
    Ref<Text> text;
    Ref<Text> multiplierFrom;
    // Its parent is hidden at the last prestige.
    Ref<Text> multiplierTo;
    Ref<SpriteGraphic> arrow;
    Ref<Button> button;
    Ref<SpriteGraphic> storeIcon;
    Ref<Text> keepText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Prestige();

    Ref<Store> store;
};

}  // namespace vestiq
