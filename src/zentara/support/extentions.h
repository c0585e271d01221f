#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/routines/routine.h"

namespace vestiq {

namespace Extentions {

// Nothing unless the whole text is one finite number that a T can hold.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Ends when the condition holds, or after the last of the waits.
Routine TimeOut(int mostWaits, double secondsEach, std::function<bool()> condition);

std::string ToDateText(int64_t unixMilliseconds);

// "0" unless the text is a number above 0.
std::string ZeroIfEmptyOrNull(const std::string& balance);

}  // namespace Extentions

}  // namespace vestiq
