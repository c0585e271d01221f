/*
 * Writes a colour as hex, clamping each channel and rounding to the nearest byte: 0.5 gives 127.5,
 * then 128, written 80.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace vestiq {

std::string Color::ToHex() const {
    auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace vestiq
