/*
 * Writes numbers with fmt, which uses a point whatever the locale, and then swaps in the shared
 * decimal separator. Infinities and NaN are caught first and written as words.
 */
#include "engine/core/culture.h"

#include <clocale>
#include <cmath>

#include <fmt/core.h>
#include <langinfo.h>

#include "engine/core/shared.h"

namespace vestiq {
namespace {

struct Separator {
    std::string text = ".";
};

std::string NotFinite(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

std::string Localised(std::string text) {
    if (size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, Culture::DecimalSeparator());
    return text;
}

// The nudge makes 1.005, which a double holds as a little less, round as it reads.
double Round(double value, int decimals) {
    if (std::abs(value) >= 1e12) return value;
    double scale = std::pow(10.0, decimals);
    // Adding 0.0 turns -0.0 into 0.0, so -0.001 at two decimals reads "0" and not "-0".
    return std::round(value * scale * (1 + 4e-16)) / scale + 0.0;
}

}  // namespace

const std::string& Culture::DecimalSeparator() { return Shared<Separator>().text; }

void Culture::SetDecimalSeparator(std::string separator) { Shared<Separator>().text = std::move(separator); }

std::string Culture::DeviceDecimalSeparator() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return ".";
    // Copied into a string before the locale that owns the text is freed.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string FormatDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return NotFinite(value);
    std::string text = fmt::format("{:.{}f}", Round(value, decimals), decimals);
    // Only with decimals is there a point to stop at; without one, "100" would shrink to "1".
    // "3.00" becomes "3." here and loses the point below.
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return Localised(std::move(text));
}

std::string FormatExponent(double value, int decimals) {
    if (!std::isfinite(value)) return NotFinite(value);
    // Zero has no logarithm, so its exponent is set to 0.
    int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    // A mantissa that rounds up to 10 moves to the next exponent: 999600 at two decimals would
    // read "10e5" and becomes "1e6".
    if (std::abs(Round(value / std::pow(10.0, exponent), decimals)) >= 10) ++exponent;
    return fmt::format("{}e{}", FormatDecimal(value / std::pow(10.0, exponent), decimals), exponent);
}

std::string FormatNumber(double value) {
    return std::isfinite(value) ? Localised(fmt::format("{:.15G}", value)) : NotFinite(value);
}

}  // namespace vestiq
