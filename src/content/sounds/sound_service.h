#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// The Audio singleton with every effect and the music under it.
Ref<Object> SoundService(Ref<Object> parent);

}  // namespace vestiq
