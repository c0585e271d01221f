/*
 * Looks up named colours in the current palette and, at the start and when the index changes,
 * hands them to the fog, the main camera and the registered objects.
 */
#include "framework/visuals/colors.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/visuals/named_color.h"

namespace vestiq {

void Colors::SetIndex(int value) {
    index = value;
    Refresh();
}

std::optional<Color> Colors::Get(std::string_view name) const {
    if (colors.empty()) return std::nullopt;
    // With three palettes an index of 7 picks palette 1. Of equal names in a palette the first
    // wins.
    const auto& palette = colors[static_cast<size_t>(index) % colors.size()].colors;
    auto pair = std::ranges::find(palette, name, &NameColorPair::name);
    return pair == palette.end() ? std::nullopt : std::optional(pair->color);
}

void Colors::Refresh() {
    if (auto fog = Get("fog")) GetFog().color = *fog;
    if (auto background = Get("camera"); background && Camera::Main()) Camera::Main()->background = *background;
    for (const auto& object : objects) object->Refresh();
}

}  // namespace vestiq
