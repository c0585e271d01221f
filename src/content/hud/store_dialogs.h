#pragma once

#include "engine/scene/object.h"

namespace vestiq {

class UI;

// The dialogs of prestige, upgrades, trends and settings.
void AddStoreDialogs(UI& ui, Ref<Object> parent);

}  // namespace vestiq
