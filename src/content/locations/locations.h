#pragma once

#include "content/locations/location_builder.h"

namespace vestiq {

// A village green with a greengrocer and a bakery.
LocationStyle WillowGreen();
// A lagoon with an ice cream parlour and a beach shop on its boardwalks.
LocationStyle CoralCove();
// A snowed-in village with a deli and a ski shop.
LocationStyle Frostpeak();
// A city at night with a toy store and a gadget store.
LocationStyle LumenCity();

// Registers the scene of every location.
void RegisterLocations();

}  // namespace vestiq
