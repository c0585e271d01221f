/*
 * Converts bytes to hexadecimal text and back with Boost, turning the decoder's exceptions into an
 * empty optional.
 */
#include "services/util/hex.h"

#include <iterator>

#include <boost/algorithm/hex.hpp>

namespace vestiq {

std::string ToHex(std::string_view bytes) {
    std::string digits;
    boost::algorithm::hex_lower(bytes, std::back_inserter(digits));
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    try {
        std::string bytes;
        boost::algorithm::unhex(digits, std::back_inserter(bytes));
        return bytes;
    } catch (const boost::algorithm::hex_decode_error&) {
        // Covers both an odd number of digits and a character that is no digit.
        return std::nullopt;
    }
}

}  // namespace vestiq
