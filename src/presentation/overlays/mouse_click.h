#pragma once

#include "engine/core/event.h"
#include "framework/visuals/world_button.h"

namespace vestiq {

// A WorldButton that anyone may listen to, and that reports the press too.
class MouseClick : public WorldButton {
public:
    Event<> pressEvent;
    Event<> clickEvent;

private:
    void OnPress() override {
        WorldButton::OnPress();
        if (Enabled()) pressEvent.Raise();
    }

    void OnTap() override { clickEvent.Raise(); }
};

}  // namespace vestiq
