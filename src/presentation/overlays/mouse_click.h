#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace vestiq {

// Turns presses of the collider on its object into taps.
class MouseClick : public Component {
public:
    Event<> pressEvent;
    // A short press by a single finger.
    Event<> clickEvent;

private:
    void OnCreate() override;
    void Press();
    void Release();

    double ts = 0;
};

}  // namespace vestiq
