#pragma once

#include "presentation/overlays/overlay_ui.h"

namespace vestiq {

class ItemAppearance;

// Unlocks the item of the view above it, or opens its panel. It counts down while the item is researched.
class ItemOverlayUI : public OverlayUI {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerClick() override;

    Ref<ItemAppearance> view;
};

}  // namespace vestiq
