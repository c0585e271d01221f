#include "content/locations/locations.h"

#include "content/tutorial/lesson_links.h"
#include "engine/scene/scenes.h"

namespace vestiq {

void RegisterLocations() {
    Scenes::Register("WillowGreen", [] { LinkLessons(BuildLocation(WillowGreen())); });
}

}  // namespace vestiq
