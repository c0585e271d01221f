#include "content/locations/locations.h"

#include "engine/scene/scenes.h"

namespace vestiq {

void RegisterLocations() {
    Scenes::Register("WillowGreen", [] { BuildLocation(WillowGreen()); });
}

}  // namespace vestiq
