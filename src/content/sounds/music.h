#pragma once

#include "engine/audio/sound_clip.h"

namespace vestiq::sounds {

// Sixteen unhurried bars that loop without a seam.
Samples Music();

}  // namespace vestiq::sounds
