#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace vestiq {

// Runs a callback once after a delay, unless the owner's object is deactivated or destroyed first.
RoutineHandle Future(Ref<Component> owner, float seconds, std::function<void()> finished, bool realTime = false);

}  // namespace vestiq
