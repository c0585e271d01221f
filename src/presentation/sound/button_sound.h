#pragma once

#include <string>

#include "engine/ui/controls/pointer_handler.h"

namespace vestiq {

// Plays a sound when the control on its object is clicked. Add it before the control, which may hide the object.
class ButtonSound : public PointerHandler {
public:
    std::string sound = "tap";

    bool IsTarget() const override { return false; }

private:
    void OnClick() override;
};

}  // namespace vestiq
