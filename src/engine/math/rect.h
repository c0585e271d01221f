#pragma once

#include "engine/math/vectors.h"

namespace vestiq {

// An upright rectangle from its bottom left corner to its top right.
struct Rect {
    Vec2 min;
    Vec2 max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Extent() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace vestiq
