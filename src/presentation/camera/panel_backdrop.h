#pragma once

#include "engine/scene/component.h"

namespace vestiq {

// Has the Camera on its object draw more cheaply while the store lies dimmed behind a panel.
class PanelBackdrop : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace vestiq
