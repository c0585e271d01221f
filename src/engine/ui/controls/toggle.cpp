/*
 * Switches a toggle and, when it goes on within a group, turns the others off before raising its
 * own event.
 */
#include "engine/ui/controls/toggle.h"

namespace vestiq {

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (auto group = GetInParent<ToggleGroup>(); group && on) {
        for (const auto& other : group->GetObject()->GetAllInChildren<Toggle>(Inactive::Include)) {
            if (other != Ref<Toggle>(this)) other->SetOn(false);
        }
    }
    onValueChanged.Raise(value);
}

// In a group, tapping the one that is on leaves it on.
void Toggle::OnClick() { SetOn(!on || GetInParent<ToggleGroup>()); }

}  // namespace vestiq
