#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace vestiq {

class LargeNumberFormatter {
public:
    // With the format "$", the short text: 999, 1.5K, 2.35M, 1aa. With one like "0.##", that many decimals at
    // most. With none, the plain number. Only the short text takes the culture's decimal separator.
    static std::string Format(std::string_view format, double value);

    // A number on its way through FormatLargeNumber.
    struct Number {
        double value;
    };
};

// Fills a format such as "{0}{1:$}" or "{0:0.#} seconds"; its doubles and floats go through LargeNumberFormatter.
template <class... Args>
std::string FormatLargeNumber(std::string_view format, const Args&... values) {
    auto fill = [format](const auto&... args) { return fmt::vformat(format, fmt::make_format_args(args...)); };
    return fill(
        std::conditional_t<std::is_floating_point_v<Args>, LargeNumberFormatter::Number, const Args&>{values}...);
}

}  // namespace vestiq

template <>
struct fmt::formatter<vestiq::LargeNumberFormatter::Number> {
    std::string_view pattern;

    constexpr auto parse(format_parse_context& context) {
        std::string_view rest(context.begin(), context.end());
        pattern = rest.substr(0, rest.find('}'));
        return context.begin() + pattern.size();
    }

    auto format(vestiq::LargeNumberFormatter::Number number, format_context& context) const {
        return std::ranges::copy(vestiq::LargeNumberFormatter::Format(pattern, number.value), context.out()).out;
    }
};
