#pragma once

#include <memory>

#include "engine/ui/graphics/raster.h"

namespace vestiq {

// A picture that the interface can draw from.
struct Texture {
    Raster raster;
    bool repeats = false;
    // Whether the game may look at the pixels, as an alpha hit test does.
    bool readable = true;
    // The rows from x up to y have changed since the painter last uploaded them.
    Size staleRows{0};
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace vestiq
