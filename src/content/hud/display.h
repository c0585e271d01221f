#pragma once

#include "presentation/hud/ui.h"

namespace vestiq {

// The heads-up display, with all its panels and dialogs. Its top right corner, from 76 to 190 points down and 130
// points wide, stays free for the partner's widget.
Ref<UI> BuildDisplay(Ref<Business> business);

}  // namespace vestiq
