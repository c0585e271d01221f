#pragma once

#include "engine/math/rect.h"

namespace vestiq {

// A distance from each side of a rectangle.
struct Insets {
    Insets() = default;
    Insets(float all) : low(all), high(all) {}
    Insets(float horizontal, float vertical) : low(horizontal, vertical), high(horizontal, vertical) {}
    Insets(float left, float bottom, float right, float top) : low(left, bottom), high(right, top) {}

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
    Rect Grow(const Rect& rect) const { return {rect.min - low, rect.max + high}; }
    Insets operator/(float by) const { return {low.x / by, low.y / by, high.x / by, high.y / by}; }

    // Left and bottom.
    Vec2 low;
    // Right and top.
    Vec2 high;
};

}  // namespace vestiq
