#pragma once

#include "content/store/styles.h"

namespace vestiq {

// A store's floor, walls and doorway, and the ground its people may walk on.
void BuildBuilding(Ref<Object> store, const StoreStyle& style);

}  // namespace vestiq
