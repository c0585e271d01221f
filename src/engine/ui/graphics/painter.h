#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/texture.h"

namespace vestiq {

// Gathers the graphics of a frame into one buffer, and draws it in a call for each change of texture or clip.
class Painter {
public:
    Painter();
    ~Painter();

    void Clear();
    void Add(const Shown& shown);
    void Draw(Size size);

    int DrawCalls() const { return static_cast<int>(batches.size()); }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Raster::Pixel color;
    };
    struct Batch {
        TextureRef texture;
        TextureRef alphaTexture;
        Rect clip;
        size_t firstIndex;
    };
    struct Device;

    void Add(Graphic& graphic, const Shown& shown);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::unique_ptr<Device> device;
};

}  // namespace vestiq
