#pragma once

#include "content/ui/widgets.h"

namespace vestiq {

// Builds the button in the top right corner and the balance at the foot of the screen. Gives the object that holds the
// former.
Ref<Object> PartnerWidgets(Ref<Object> parent);

Ref<Object> RewardToast(Ref<Object> parent);

}  // namespace vestiq
