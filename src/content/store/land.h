#pragma once

#include "content/store/styles.h"

namespace vestiq {

// The ground, streets, traffic and greenery around a line of stores, the first of which is at the origin.
Ref<Object> BuildLand(const LandStyle& style, int storeCount);

}  // namespace vestiq
