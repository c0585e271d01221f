#pragma once

#include "content/map/map_screen.h"

namespace vestiq {

class Business;
class UI;

// The tutorial's director with every lesson under it. It hides the display's buttons that a lesson will reveal.
void BuildTutorial(Ref<Business> business, Ref<UI> hud, const MapScreen& map);

}  // namespace vestiq
