#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace vestiq {

// The triangles of one graphic, in its element's space. A triangle has one colour, that of its last vertex.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    // Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec2, 4>;

    static Corners CornersOf(const Rect& r) { return {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)}; }

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    void AddQuad(const Corners& positions, Color color, const Corners& uvs) {
        auto first = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({positions[i], uvs[i], color});
        for (uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }

    void AddQuad(const Rect& area, Color color, const Rect& uv) { AddQuad(CornersOf(area), color, CornersOf(uv)); }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace vestiq
