#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vestiq {

struct AbiError : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr size_t kAbiWordSize = 32;

// Convert between text and the 32 bytes of a uintN, an address or a bool. Both throw AbiError.
std::string EncodeAbiWord(std::string_view type, const std::string& text);
std::string DecodeAbiWord(std::string_view type, std::string_view word);

std::string Keccak256(std::string_view bytes);

}  // namespace vestiq
