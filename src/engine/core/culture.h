#pragma once

#include <string>

namespace vestiq {

// How numbers are written for the player. It starts with a decimal point; the game sets the device's at start-up.
class Culture {
public:
    static const std::string& DecimalSeparator();
    static void SetDecimalSeparator(std::string separator);
    static std::string DeviceDecimalSeparator();
};

// At most `decimals` decimals, halves rounded away from zero, no trailing zeros: "2.5", "3", "0.13".
std::string FormatDecimal(double value, int decimals);

// A mantissa as FormatDecimal writes it, "e" and the exponent: "1.5e300".
std::string FormatExponent(double value, int decimals);

// A number as it is written when no format is given, to 15 significant digits.
std::string FormatNumber(double value);

}  // namespace vestiq
