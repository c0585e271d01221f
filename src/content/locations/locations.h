#pragma once

#include "content/locations/location_builder.h"

namespace vestiq {

// A village green with a greengrocer and a bakery.
LocationStyle WillowGreen();

// Registers the scene of every location.
void RegisterLocations();

}  // namespace vestiq
