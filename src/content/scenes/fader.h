#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// Puts the level loader on the business's object, and builds the cover that it loads behind.
void AddLevelLoader(Ref<Object> business);

}  // namespace vestiq
