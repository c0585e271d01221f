#pragma once

#include "engine/math/vectors.h"

namespace vestiq {

// Fills the window's framebuffer, of this size in pixels, with what the main camera sees; with no camera, with black.
// Leaves that framebuffer bound, and depth testing, face culling, scissoring and blending off.
void DrawWorld(Size size);

}  // namespace vestiq
