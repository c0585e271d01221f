#pragma once

#include "engine/core/shared.h"
#include "engine/math/vectors.h"

namespace vestiq {

// The surface that the game is drawn on, in pixels. Screen coordinates start at its bottom left.
struct Screen {
    Size size{540, 960};

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

inline Screen& GetScreen() { return Shared<Screen>(); }

}  // namespace vestiq
