#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/math/vectors.h"

namespace vestiq {

// A box along the axes. It starts out holding nothing.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    static Bounds Standing(Vec3 size, Vec3 foot = {}) { return Around(foot + kUp * size.y * 0.5f, size); }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return max - min; }
    std::array<Vec3, 8> Corners() const;

    void Include(Vec3 point);
    bool Overlaps(const Bounds& other) const;
    // The smallest box that holds this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
    // How far along the ray it enters the box, in lengths of its direction.
    std::optional<float> Entry(const Ray& ray) const;
    // False only when the box lies wholly outside the view.
    bool MayShowIn(const Mat4& viewProjection) const;
};

}  // namespace vestiq
