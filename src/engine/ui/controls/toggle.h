#pragma once

#include "engine/ui/controls/pointer_handler.h"

namespace vestiq {

// A switch that a tap turns over. Under a ToggleGroup a tap turns it on and the others off.
class Toggle : public PointerHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);

private:
    void OnClick() override;

    bool on = false;
};

// Lets only one of the toggles under it be on.
class ToggleGroup : public Component {};

}  // namespace vestiq
