#pragma once

#include "framework/text/large_number_formatter.h"

namespace vestiq {

// Money is written as any other large number is.
using MoneyFormatter = LargeNumberFormatter;

// Fills a format such as "{0}{1:$}": a currency, then an amount.
template <class... Args>
std::string FormatMoney(std::string_view format, const Args&... values) {
    return FormatLargeNumber(format, values...);
}

}  // namespace vestiq
