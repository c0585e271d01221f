/*
 * Encrypts each message under a fresh IV, signs the result and packs it as hexadecimal members of
 * a JSON object; opening goes the other way and checks the signature before it decrypts. One key
 * serves both steps. Bad input to Open ends in an empty optional, while failures of the library
 * during sealing are thrown.
 */
#include "services/wallet/wallet_cipher.h"

#include <memory>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "services/util/hex.h"

namespace vestiq {
namespace {

constexpr int kKeySize = 32;
// Also the size of the IV.
constexpr size_t kBlockSize = 16;
constexpr size_t kSignatureSize = 32;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string RandomBytes(size_t count) {
    std::string bytes(count, 0);
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("there are no random bytes");
    return bytes;
}

// Empty when the member is missing or is not hexadecimal text.
std::string BytesOf(const nlohmann::json& payload, const char* member) {
    auto found = payload.find(member);
    return found != payload.end() && found->is_string() ? FromHex(found->get<std::string>()).value_or("") : "";
}

}  // namespace

// The key has to be 32 bytes long, since AES-256 reads that many through a bare pointer.
WalletCipher::WalletCipher() : key(RandomBytes(kKeySize)) {}

WalletCipher::WalletCipher(std::string key) : key(std::move(key)) {}

std::string WalletCipher::KeyDigits() const { return ToHex(key); }

std::string WalletCipher::Seal(std::string_view message) const {
    std::string iv = RandomBytes(kBlockSize);
    std::string data = Crypt(Direction::Encrypt, message, iv).value();
    return nlohmann::json{{"data", ToHex(data)}, {"hmac", ToHex(Sign(data, iv))}, {"iv", ToHex(iv)}}.dump();
}

std::optional<std::string> WalletCipher::Open(std::string_view payload) const {
    // Text that is no JSON gives a discarded value, in which no member is found, so the size check
    // below turns it away.
    auto members = nlohmann::json::parse(payload, nullptr, false);
    std::string data = BytesOf(members, "data");
    std::string iv = BytesOf(members, "iv");
    std::string signature = BytesOf(members, "hmac");
    // The comparison reads 32 bytes and the cipher reads a 16-byte IV, whatever the strings really
    // hold, so the sizes must be settled first.
    if (iv.size() != kBlockSize || signature.size() != kSignatureSize) return std::nullopt;
    // Takes the same time wherever the first difference is, so timing does not tell how much of a
    // signature was right.
    if (CRYPTO_memcmp(signature.data(), Sign(data, iv).data(), kSignatureSize) != 0) return std::nullopt;
    return Crypt(Direction::Decrypt, data, iv);
}

std::optional<std::string> WalletCipher::Crypt(Direction direction, std::string_view input, std::string_view iv) const {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 become 32 as well,
    // which just fills this buffer.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // When decrypting, the final call fails if the input is not whole blocks or its padding is
    // wrong.
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

std::string WalletCipher::Sign(const std::string& data, const std::string& iv) const {
    // The order, ciphertext and then IV, is part of the format, so both sides must use it.
    std::string signedBytes = data + iv;
    std::string signature(kSignatureSize, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(signedBytes), signedBytes.size(),
              Out(signature), nullptr))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return signature;
}

}  // namespace vestiq
