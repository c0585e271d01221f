/*
 * Ties each scene's name to a function that builds its location when called; WillowGreen alone
 * also passes the finished view on, to link the tutorial's lessons to it.
 */
#include "content/locations/locations.h"

#include "content/tutorial/lesson_links.h"
#include "engine/scene/scenes.h"

namespace vestiq {

void RegisterLocations() {
    Scenes::Register("WillowGreen", [] { LinkLessons(BuildLocation(WillowGreen())); });
    Scenes::Register("CoralCove", [] { BuildLocation(CoralCove()); });
    Scenes::Register("Frostpeak", [] { BuildLocation(Frostpeak()); });
    Scenes::Register("LumenCity", [] { BuildLocation(LumenCity()); });
}

}  // namespace vestiq
