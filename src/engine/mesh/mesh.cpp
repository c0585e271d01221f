/*
 * Holds the geometry work behind Mesh. Vertices enter one list through AddVertex, which widens the
 * bounds too, and the triangles of every slot index into that list, so joining meshes shifts
 * indices and dropping vertices renumbers them. Which side a triangle shows is told by the order
 * of its corners, so a mirrored copy must have that order reversed.
 */
#include "engine/mesh/mesh.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace vestiq {

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& slot : slots) count += slot.size();
    return count;
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    bounds.Include(vertex.position);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    constexpr float kNoArea = 1e-7f;
    // The cross product is twice the area long, so the limit is compared with double the area. The
    // vertices must already be in the mesh, with their normals set.
    Vec3 facing = Facing({a, b, c});
    if (glm::length(facing) < kNoArea) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    slots[0].push_back({a, b, c});
}

// The corners must run round the outline, because the quad is cut from a to c. Where two
// neighbours coincide, one half has no area and only the other is kept.
void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // With 4 vertices already here, triangle {0, 1, 2} of the other mesh becomes {4, 5, 6}.
    auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) AddVertex(vertex);
    slots.resize(std::max(slots.size(), other.slots.size()));
    for (size_t slot = 0; slot < other.slots.size(); ++slot) {
        for (auto [a, b, c] : other.slots[slot]) slots[slot].push_back({first + a, first + b, first + c});
    }
    return *this;
}

Mesh Mesh::Transformed(const Mat4& transform) const {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly,
    // which the matrix itself would not. The transform must be invertible.
    glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    Mesh result = Reshaped([&](Vertex& vertex) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    });
    // This determinant has the sign of the transform's own, so below zero means a mirror image, as
    // with Scaled(-1, 1, 1).
    if (glm::determinant(forNormals) > 0) return result;
    for (auto& slot : result.slots) {
        for (Triangle& triangle : slot) std::swap(triangle[1], triangle[2]);
    }
    return result;
}

Mesh Mesh::InSlot(int slot) const {
    Mesh result = *this;
    result.slots.assign(slot + 1, {});
    for (const auto& old : slots) result.slots[slot].insert(result.slots[slot].end(), old.begin(), old.end());
    return result;
}

Mesh Mesh::Reshaped(const std::function<void(Vertex&)>& change) const {
    Mesh result;
    result.slots = slots;
    result.vertices.reserve(vertices.size());
    for (Vertex vertex : vertices) {
        change(vertex);
        result.AddVertex(vertex);
    }
    return result;
}

Mesh Mesh::Faceted(const std::function<Color(Vec3)>& paint) const {
    Mesh result;
    result.slots = slots;
    for (auto& slot : result.slots) {
        for (Triangle& triangle : slot) {
            auto [a, b, c] = triangle;
            Vec3 normal = glm::normalize(Facing(triangle));
            Vec3 centre = (vertices[a].position + vertices[b].position + vertices[c].position) / 3.0f;
            Color color = paint ? paint(centre) : vertices[a].color;
            for (uint32_t& index : triangle) index = result.AddVertex({vertices[index].position, normal, color});
        }
    }
    return result;
}

Mesh Mesh::SeenFrom(const std::vector<Vec3>& directions) const {
    constexpr uint32_t kUnused = UINT32_MAX;
    Mesh result;
    result.slots = slots;
    std::vector<uint32_t> kept(vertices.size(), kUnused);
    for (auto& slot : result.slots) {
        // Must run before the renumbering below, since Facing looks up indices in the old vertex
        // list. Triangles seen exactly edge-on go too.
        std::erase_if(slot, [&](const Triangle& triangle) {
            return std::ranges::none_of(directions, [&](Vec3 eye) { return glm::dot(Facing(triangle), eye) > 0; });
        });
        for (Triangle& triangle : slot) {
            for (uint32_t& index : triangle) {
                if (kept[index] == kUnused) kept[index] = result.AddVertex(vertices[index]);
                index = kept[index];
            }
        }
    }
    return result;
}

Vec3 Mesh::Facing(const Triangle& triangle) const {
    Vec3 first = vertices[triangle[0]].position;
    return glm::cross(vertices[triangle[1]].position - first, vertices[triangle[2]].position - first);
}

}  // namespace vestiq
