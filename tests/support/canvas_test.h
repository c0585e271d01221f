#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "support/world_test.h"

namespace vestiq {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// An empty screen canvas, whose points are pixels.
class CanvasTest : public WorldTest {
protected:
    // An element whose own space starts at its bottom left corner, which is the screen's.
    Ref<Object> Corner(float width, float height) {
        return Place(Element::Create("box", canvas)).At(anchor::bottomLeft).Sized(width, height).GetObject();
    }

    // A clear picture with a texture of its own.
    static std::shared_ptr<Sprite> Blank(Size size, Insets border = {}) {
        return std::make_shared<Sprite>(*Sprite::FromTexture(std::make_shared<Texture>(Raster(size)), border));
    }

    const UiMesh& MeshOf(Ref<Graphic> graphic) {
        Step();
        return graphic->GetMesh();
    }

    // The area that a graphic's triangles cover together.
    float AreaOf(Ref<Graphic> graphic) {
        const UiMesh& mesh = MeshOf(graphic);
        double area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            auto side = [&](size_t to) {
                return mesh.vertices[mesh.indices[i + to]].position - mesh.vertices[mesh.indices[i]].position;
            };
            area += std::abs(side(1).x * side(2).y - side(1).y * side(2).x) / 2;
        }
        return static_cast<float>(area);
    }

    Ref<Object> canvas = Canvas::OnScreen("canvas", nullptr);
};

}  // namespace vestiq
