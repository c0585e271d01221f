#pragma once

#include "content/ui/widgets.h"
#include "tutorial_shop/tutorial/pointing_hands.h"

// What a lesson puts on the screen. Hazel, the retired shopkeeper, does the talking.
namespace vestiq {

// How far above the bottom of the screen her card stands: over the row of buttons, or clear of it.
inline constexpr float kOverButtons = 14;
inline constexpr float kAboveButtons = 150;

struct MentorParts {
    // Fills the canvas, and starts hidden.
    Ref<Object> panel;
    Ref<Object> card;
    Ref<Text> text;
};

MentorParts Mentor(Ref<Object> canvas, float height = kOverButtons);

// Takes every tap on the screen while its object is active, and shows a button for it on the card.
Ref<Button> ContinueControl(const MentorParts& mentor, std::string_view label = "Continue");

// A smaller card with one line that never changes.
Ref<Object> Hint(Ref<Object> canvas, std::string_view text);

// Darkens all but one control until the player has opened something with it.
void Spotlight(Ref<Object> panel, Ref<Object> control);

// Confetti and a ribbon that goes away by itself. Other lessons wait for it. It returns the line's text.
Ref<Text> Celebration(Ref<Object> canvas, const std::string& emoji, std::string_view headline, std::string_view line);

// A hand that points at controls of the interface, over all of it, an unfolded list too. It starts with none.
Ref<HandOverControl> ControlHand(Ref<Object> lesson);

// The hand that shows a drag.
Ref<Object> DraggingHand(Ref<Object> parent);

}  // namespace vestiq
