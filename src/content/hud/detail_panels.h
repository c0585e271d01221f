#pragma once

#include "engine/scene/object.h"

namespace vestiq {

class UI;

// The panels of an item, a till and the manager.
void AddDetailPanels(UI& ui, Ref<Object> parent);

}  // namespace vestiq
