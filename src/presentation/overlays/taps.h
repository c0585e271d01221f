#pragma once

#include <functional>

#include "engine/ui/controls/pointer_handler.h"

namespace vestiq {

// Calls back for each click that follows its press within `timeout` real seconds, which a drag of the camera does not.
void OnQuickTap(Ref<PointerTrigger> trigger, Ref<Component> owner, float timeout, std::function<void()> tap);

// Whether a single finger came down on the object's collider in this frame, with none of the interface in between.
bool WasJustPressed(Ref<Object> object);

}  // namespace vestiq
