/*
 * Answers a click with a sound, provided that another handler on the same element is interactable.
 */
#include "presentation/sound/button_sound.h"

#include "simulation/ports/port.h"
#include "simulation/ports/sound.h"

namespace vestiq {

void ButtonSound::OnClick() {
    for (const auto& handler : Get<Element>()->GetParts().handlers) {
        // Returning at the first match keeps several controls from sounding together.
        if (handler && handler.Pointer() != this && handler->interactable) return Port<ISound>().Play(sound);
    }
}

}  // namespace vestiq
