#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace vestiq {

// Lets a few of a location's animals stroll in and out of a store, mostly at the end that the player looks at.
void BuildPets(Ref<Object> store, const std::vector<Template>& models, uint64_t seed);

}  // namespace vestiq
