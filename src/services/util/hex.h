#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vestiq {

// Lower-case digits, two for each byte.
std::string ToHex(std::string_view bytes);
// Nothing unless the text is an even number of hexadecimal digits.
std::optional<std::string> FromHex(std::string_view digits);

}  // namespace vestiq
