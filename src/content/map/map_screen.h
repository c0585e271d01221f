#pragma once

#include "presentation/map/map_ui.h"

namespace vestiq {

struct MapScreen {
    Ref<MapUI> map;
    // All that is drawn over the globe, and the card within it that lists the stores.
    Ref<Object> controls;
    Ref<Object> card;
};

// It starts hidden, and its `gameUI` is still to be set.
MapScreen BuildMapScreen();

}  // namespace vestiq
