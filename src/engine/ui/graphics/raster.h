#pragma once

#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/bitmap.h"

namespace vestiq {

// Pixels as the interface blends them: RGBA with premultiplied alpha, bottom row first.
class Raster {
public:
    using Pixel = glm::u8vec4;

    Raster() = default;
    explicit Raster(Size size);
    explicit Raster(const Bitmap& bitmap);

    static Pixel Premultiplied(Color color);

    Size Extent() const { return size; }
    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    // The pixel nearest to a place that may lie outside.
    const Pixel& Nearest(int x, int y) const;

    // The bilinear alpha at a texture coordinate.
    float AlphaAt(Vec2 uv) const;
    Raster Resized(Size wanted) const;
    Bitmap ToBitmap() const;

private:
    Size size;
    std::vector<Pixel> pixels;
};

}  // namespace vestiq
