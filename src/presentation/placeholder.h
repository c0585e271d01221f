#pragma once

#include <string>
#include <string_view>

namespace vestiq {

// Puts `value` in place of each "{0}". The text may come from outside, so nothing else in it has a meaning.
inline std::string FillPlaceholder(std::string text, std::string_view value) {
    constexpr std::string_view kMark = "{0}";
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + value.size())) {
        text.replace(at, kMark.size(), value);
    }
    return text;
}

}  // namespace vestiq
