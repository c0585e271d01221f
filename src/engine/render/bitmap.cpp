/*
 * Decodes image files in memory into RGBA bytes, reads single pixels and writes PNG files. The
 * rows are packed with no padding, which both At and SavePng rely on.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace vestiq {
namespace {

constexpr int kChannels = 4;

bool IsKnownFormat(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff") || bytes.starts_with("GIF8");
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
    // The decoder takes the length as an int, so a larger size has to be refused before the cast.
    if (!IsKnownFormat(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(bytes.size());
    Size size;
    // Reads just the header, so that an image with too long a side is refused before memory is
    // spent on its pixels.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) return std::nullopt;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > longestSide) return std::nullopt;
    // Asking for four channels makes the decoder add the missing ones, so the copy below has the
    // right length for a file without alpha too.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    Bitmap bitmap{size, {pixels, pixels + static_cast<size_t>(size.x) * size.y * kChannels}};
    stbi_image_free(pixels);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // With a width of 10, x = 3 and y = 2 give byte (20 + 3) * 4 = 92. An index past the end of
    // the buffer throws, but x must itself stay below the width.
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.x + x) * kChannels);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

bool Bitmap::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels) != 0;
}

}  // namespace vestiq
