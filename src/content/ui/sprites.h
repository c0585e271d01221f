#pragma once

#include "engine/ui/graphics/sprite.h"

// The interface's own pictures, painted from shapes at whatever size they are shown. All but the dial are white, to be
// tinted by their image.
namespace vestiq::sprites {

// These five are cut in nine.
SpriteRef Rounded(float radius);
SpriteRef RoundedAbove(float radius);
SpriteRef RoundedBelow(float radius);
// A face over a darker lip, pushed `sunk` points down into it.
SpriteRef Raised(float radius, float lip, float sunk = 0);
SpriteRef Outline(float radius, float thickness);

SpriteRef Disc(float diameter);
// A plain strip, a little lighter along its top.
SpriteRef Band();

SpriteRef Cross();
SpriteRef Plus();
SpriteRef Tick();
SpriteRef ChevronLeft();
SpriteRef ChevronRight();
SpriteRef TriangleUp();
SpriteRef TriangleDown();
SpriteRef TriangleRight();
SpriteRef Star();
SpriteRef Sparkle();
SpriteRef Spinner();
// Rays that fade outwards, to stand behind a prize.
SpriteRef Sunburst();

// The scale of a dial that sweeps 200 degrees, red at the left and green at the right, around the sprite's centre.
SpriteRef Dial();
// Points up from the sprite's centre.
SpriteRef Needle();

}  // namespace vestiq::sprites
