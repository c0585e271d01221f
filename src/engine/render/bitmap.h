#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace vestiq {

// RGBA pixels, a byte for each channel, with the top row first.
struct Bitmap {
    Size size;
    std::vector<uint8_t> pixels;

    // Reads a PNG, JPEG or GIF. Nothing when it is none of these, or when a side is longer than `longestSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide);

    Color At(int x, int y) const;
    bool SavePng(const std::string& path) const;
};

}  // namespace vestiq
