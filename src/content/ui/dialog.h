#pragma once

#include "content/ui/widgets.h"

namespace vestiq {

struct DialogParts {
    // Fills its parent with a veil. It starts hidden.
    Ref<Object> root;
    // The veil as a button, on the root.
    Ref<Button> background;
    // The root's first child, which pops in.
    Ref<Object> card;
    Ref<Object> header;
    Ref<Text> title;
    Ref<Button> close;
    // The column under the header.
    Ref<Object> body;
};

// A card with a coloured header, in the middle of a veil. Nothing is wired: see HideOnDismiss.
DialogParts Dialog(Ref<Object> parent, std::string_view title, Color color, float width = theme::dialogWidth);

// A large icon before coloured rays, to head a dialog that gives or offers something.
Ref<Image> Emblem(Ref<Object> body, const std::string& emoji, Color rays = theme::yellow);

// Lets the close button and the veil hide a dialog that has no component to do so.
void HideOnDismiss(const DialogParts& dialog);

struct Steppers {
    Ref<Button> previous;
    Ref<Button> next;
};
// Puts an arrow on either side of a title that stands in a row.
Steppers Stepping(Ref<Text> title, float titleWidth);

}  // namespace vestiq
