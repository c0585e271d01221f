#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace vestiq {

// A piece of text in one colour; none means the label's own.
struct TextSpan {
    std::string_view text;
    std::optional<Color> color;
};

// Splits at <color=#RRGGBBAA>, <color=#RRGGBB>, <color=green> and </color>. Anything else is text.
std::vector<TextSpan> ParseMarkup(std::string_view markup);
std::string WithoutMarkup(std::string_view markup);
// Wraps a text in the tags that colour it.
std::string Colored(std::string_view text, Color color);

}  // namespace vestiq
