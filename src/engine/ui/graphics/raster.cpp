/*
 * Converts pictures to premultiplied bytes with the bottom row first, and samples, resizes and
 * converts them back. Bitmaps have plain alpha and the top row first, so the constructor and
 * ToBitmap mirror each other.
 */
#include "engine/ui/graphics/raster.h"

#include <algorithm>

#include <stb_image_resize.h>

namespace vestiq {

Raster::Raster(Size size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

Raster::Raster(const Bitmap& bitmap) : Raster(bitmap.size) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) At(x, y) = Premultiplied(bitmap.At(x, size.y - 1 - y));
    }
}

Raster::Pixel Raster::Premultiplied(Color color) {
    Vec4 channels = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    // The cast truncates, so the half added rounds to the nearest: full red at alpha 0.5 gives
    // 127.5 and is stored as 128.
    return {Vec4(Vec3(channels), 1) * channels.a * 255.0f + 0.5f};
}

const Raster::Pixel& Raster::Nearest(int x, int y) const {
    return At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
}

float Raster::AlphaAt(Vec2 uv) const {
    if (Empty()) return 0;
    // Pixel centres lie at halves: in a row of 4, the coordinate 0.5 falls at 1.5, evenly between
    // pixels 1 and 2.
    Vec2 place = uv * Vec2(size) - 0.5f;
    Size cell(glm::floor(place));
    Vec2 share = glm::fract(place);
    auto row = [&](int y) { return Lerp<float>(Nearest(cell.x, y).a, Nearest(cell.x + 1, y).a, share.x); };
    return Lerp(row(cell.y), row(cell.y + 1), share.y) / 255;
}

Bitmap Raster::ToBitmap() const {
    Bitmap bitmap{size};
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            Pixel pixel = At(x, y);
            // The divisor is at least 1 for clear pixels, and a channel above its alpha is capped
            // at 255.
            for (int channel : {0, 1, 2})
                pixel[channel] = std::min(255, pixel[channel] * 255 / std::max<int>(pixel.a, 1));
            bitmap.pixels.insert(bitmap.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return bitmap;
}

Raster Raster::Resized(Size wanted) const {
    Raster resized(wanted);
    if (Empty() || resized.Empty()) return resized;
    stbir_resize_uint8_generic(&pixels.front().r, size.x, size.y, 0, &resized.pixels.front().r, wanted.x, wanted.y, 0,
                               4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

}  // namespace vestiq
