/*
 * Compares the control's state with the one last shown, late in each frame, and touches the plate
 * only when they differ. Presses go to ShowPressed, while use and toggle state go to ShowColor.
 */
#include "content/ui/raised_look.h"

#include "content/ui/theme.h"
#include "engine/ui/controls/toggle.h"

namespace vestiq {

// The control is the last handler on the object, after its sound.
void RaisedLook::OnStart() {
    for (const auto& component : GetObject()->Components()) {
        if (auto handler = Ref<Component>(component.get()).As<PointerHandler>()) control = handler;
    }
    plate = Get<Image>();
}

bool RaisedLook::IsOn() const { return onColor && control.As<Toggle>()->IsOn(); }

void RaisedLook::OnLateUpdate() {
    if (std::exchange(pressed, control->IsPressed()) != control->IsPressed()) ShowPressed();
    if (usable == control->interactable && on == IsOn()) return;
    // Read only while the plate still wears its own colour, and before the flags change. Otherwise
    // grey or the lit colour would be kept as its own.
    if (usable && !on) ownColor = plate->GetColor();
    usable = control->interactable;
    on = IsOn();
    ShowColor();
}

void RaisedLook::ShowPressed() {
    plate->SetOverrideSprite(pressed ? sunkSprite : nullptr);
    Insets& padding = Get<Stack>()->padding;
    // What one side loses the other gains, so the content moves down without changing the plate's
    // size. These are steps and not settings, so each press needs exactly one release.
    padding.low.y -= pressed ? sunk : -sunk;
    padding.high.y += pressed ? sunk : -sunk;
}

void RaisedLook::ShowColor() {
    plate->SetColor(!usable ? theme::grey : on ? *onColor : ownColor);
    if (auto label = GetInChildren<Text>(); label && onColor) label->SetColor(on ? theme::white : theme::ink);
}

}  // namespace vestiq
