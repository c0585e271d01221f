#pragma once

#include "presentation/map/map_ui.h"

namespace vestiq {

// Builds the planet, its markers, its sky and its camera under the map screen's object, and tells the screen of them.
void AddGlobe(Ref<MapUI> map);

}  // namespace vestiq
