#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vestiq {

// Seals the messages between the game and a wallet: AES-256-CBC, then HMAC-SHA256 over the ciphertext and the IV.
class WalletCipher {
public:
    // With a new random key.
    WalletCipher();
    explicit WalletCipher(std::string key);

    std::string KeyDigits() const;

    // The JSON text of {data, hmac, iv}.
    std::string Seal(std::string_view message) const;
    // Nothing for a payload that is malformed or was not sealed with this key.
    std::optional<std::string> Open(std::string_view payload) const;

private:
    enum class Direction { Decrypt, Encrypt };

    std::optional<std::string> Crypt(Direction direction, std::string_view input, std::string_view iv) const;
    std::string Sign(const std::string& data, const std::string& iv) const;

    std::string key;
};

}  // namespace vestiq
