#pragma once

#include "engine/math/rect.h"

namespace vestiq {

class Object;

// Takes points of one plane to another: moved, scaled and turned.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // From an object's plane to its parent's.
    static Affine Of(const Object& object);

    Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    // The point that Apply takes to `point`; not finite when the plane is scaled to nothing.
    Vec2 Undo(Vec2 point) const;
    // The upright rectangle around what `rect` becomes.
    Rect Bounds(const Rect& rect) const;

    Affine operator*(const Affine& inner) const { return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)}; }
};

}  // namespace vestiq
