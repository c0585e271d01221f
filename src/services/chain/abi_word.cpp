/*
 * Converts single values between text and the 32-byte big-endian words of the Ethereum ABI. Both
 * directions go through an unbounded integer and the same width check, so a value too large for
 * its type is refused, not cut short. Addresses are written with a checksum that comes from the
 * Keccak hash defined here.
 */
#include "services/chain/abi_word.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <boost/multiprecision/cpp_int.hpp>
#include <cryptopp/keccak.h>

#include "services/util/hex.h"

namespace vestiq {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr size_t kAddressSize = 20;

// The width in bits, which also decides what types exist: whatever it does not know throws.
unsigned BitsOf(std::string_view type) {
    if (type == "bool") return 1;
    if (type == "address") return kAddressSize * 8;
    unsigned bits = 0;
    const char* end = type.data() + type.size();
    // The parse must reach the end of the type, so "uint8[]" is refused. A bare "uint" leaves the
    // bits at 0 and is refused too.
    if (type.starts_with("uint") && std::from_chars(type.data() + 4, end, bits).ptr == end && bits > 0 && bits <= 256)
        return bits;
    throw AbiError("the type " + std::string(type) + " is not supported");
}

Number FromBytes(std::string_view bytes) {
    Number number;
    // Without the cast a byte from 0x80 up could be negative as a char, and its sign would spoil
    // the higher bits.
    for (char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Number ParseDecimal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) throw AbiError("not a number");
    Number number;
    for (char digit : text) number = number * 10 + (digit - '0');
    return number;
}

Number ParseAddress(std::string_view text) {
    auto bytes = text.starts_with("0x") ? FromHex(text.substr(2)) : std::nullopt;
    if (!bytes || bytes->size() != kAddressSize) throw AbiError("not an address");
    return FromBytes(*bytes);
}

Number Parse(std::string_view type, const std::string& text) {
    if (type == "address") return ParseAddress(text);
    // Other text for a bool is read as a number: "1" passes, while "2" fails the width check.
    if (type == "bool" && (text == "true" || text == "false")) return text == "true" ? 1 : 0;
    return ParseDecimal(text);
}

Number Fitting(std::string_view type, Number number) {
    // Whatever is left after the shift lies outside the type. For uint8, 255 >> 8 is 0 and passes,
    // but 256 >> 8 is 1 and throws.
    if (number >> BitsOf(type) != 0) throw AbiError("the value does not fit " + std::string(type));
    return number;
}

// An address carries its checksum in the case of its letters.
std::string AddressText(std::string_view bytes) {
    std::string digits = ToHex(bytes);
    std::string hash = ToHex(Keccak256(digits));
    // A letter becomes a capital where the hash digit at the same place is 8 or more. Digits have
    // no case and stay as they are. The hash is of the hexadecimal text, not of the 20 bytes.
    for (size_t i = 0; i < digits.size(); ++i)
        if (hash[i] >= '8') digits[i] = static_cast<char>(std::toupper(digits[i]));
    return "0x" + digits;
}

}  // namespace

std::string EncodeAbiWord(std::string_view type, const std::string& text) {
    std::string word;
    export_bits(Fitting(type, Parse(type, text)), std::back_inserter(word), 8);
    // Fitting allows 256 bits at most, so the subtraction cannot wrap. For uint16, "258" gives the
    // bytes 01 02 behind 30 zeros.
    return std::string(kAbiWordSize - word.size(), '\0') + word;
}

std::string DecodeAbiWord(std::string_view type, std::string_view word) {
    Number number = Fitting(type, FromBytes(word));
    // An address fills the last 20 of the 32 bytes. Fitting has already made sure that the 12
    // before it are zero.
    if (type == "address") return AddressText(word.substr(kAbiWordSize - kAddressSize));
    if (type == "bool") return number == 0 ? "false" : "true";
    return number.str();
}

// This is the original Keccak padding that Ethereum uses. SHA3-256 pads differently and would give
// other selectors and checksums.
std::string Keccak256(std::string_view bytes) {
    std::string digest(CryptoPP::Keccak_256::DIGESTSIZE, '\0');
    CryptoPP::Keccak_256().CalculateDigest(reinterpret_cast<CryptoPP::byte*>(digest.data()),
                                           reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    return digest;
}

}  // namespace vestiq
