#include "framework/text/large_number_formatter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/culture.h"

namespace vestiq {
namespace {

// "K", "M", "B" and "T", then "aa", "ab" and so on; the largest double reaches "dt".
std::string Suffix(int thousands) {
    if (thousands <= 4) return {"KMBT"[thousands - 1]};
    return {static_cast<char>('a' + (thousands - 5) / 26), static_cast<char>('a' + (thousands - 5) % 26)};
}

std::string ShortText(double amount) {
    if (amount < 1000 || !std::isfinite(amount)) return FormatDecimal(amount, 2);
    int thousands = static_cast<int>(std::log10(amount) / 3);
    return FormatDecimal(amount / std::pow(10.0, 3 * thousands), 2) + Suffix(thousands);
}

std::string WithPoint(std::string number) {
    const std::string& separator = Culture::DecimalSeparator();
    size_t at = number.find(separator);
    return at == std::string::npos ? number : number.replace(at, separator.size(), ".");
}

}  // namespace

std::string LargeNumberFormatter::Format(std::string_view format, double value) {
    if (format == "$") return ShortText(value);
    if (format.empty()) return WithPoint(FormatNumber(value));
    size_t point = format.find('.');
    return WithPoint(
        FormatDecimal(value, point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1)));
}

}  // namespace vestiq
