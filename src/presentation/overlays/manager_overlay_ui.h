#pragma once

#include "presentation/overlays/overlay_ui.h"

namespace vestiq {

class ManagerAppearance;

// Opens the panel of the manager of the view above it.
class ManagerOverlayUI : public OverlayUI {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerClick() override;

    Ref<ManagerAppearance> view;
};

}  // namespace vestiq
