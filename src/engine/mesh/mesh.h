#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace vestiq {

// Coloured triangles, grouped by the slot of the material that tints them. Models are put together from the shapes of
// "engine/mesh/shapes.h":
//
//     Mesh tree = Cylinder(0.2f, 1, bark) + Sphere(0.8f, leaves).At(0, 1.5f, 0);
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    using Triangle = std::array<uint32_t, 3>;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::vector<Triangle>>& Slots() const { return slots; }
    const Bounds& GetBounds() const { return bounds; }
    size_t TriangleCount() const;

    uint32_t AddVertex(const Vertex& vertex);
    // In any order: a triangle faces the way its vertices' normals point. One with no area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }

    // Each of these makes a changed copy. Turning and scaling are about the origin; a negative scale mirrors.
    Mesh At(Vec3 offset) const { return Transformed(Compose(offset)); }
    Mesh At(float x, float y, float z) const { return At({x, y, z}); }
    Mesh Turned(float x, float y, float z) const { return Transformed(Compose({}, Euler(x, y, z))); }
    Mesh Scaled(float factor) const { return Scaled(factor, factor, factor); }
    Mesh Scaled(float x, float y, float z) const { return Transformed(Compose({}, {}, {x, y, z})); }
    Mesh Transformed(const Mat4& transform) const;
    // With its mirror image on the other side of x = 0.
    Mesh Paired() const { return *this + Scaled(-1, 1, 1); }
    Mesh InSlot(int slot) const;
    Mesh Reshaped(const std::function<void(Vertex&)>& change) const;
    // Every triangle flat, with vertices of its own, and in the colour that `paint` gives its centre if there is one.
    Mesh Faceted(const std::function<Color(Vec3 centre)>& paint = {}) const;
    // Without the triangles that face away from every one of the directions, from which alone it will be seen.
    Mesh SeenFrom(const std::vector<Vec3>& directions) const;

private:
    // Not of unit length.
    Vec3 Facing(const Triangle& triangle) const;

    std::vector<Vertex> vertices;
    std::vector<std::vector<Triangle>> slots{1};
    Bounds bounds;
};

// A finished mesh, which any number of renderers may show.
using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace vestiq
