#pragma once
// The cryptographic primitives the encrypted preferences stand on, from OpenSSL
// libcrypto, so that no code above the platform layer includes OpenSSL headers.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::Crypto {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMd5Size = 16;
constexpr std::size_t kAes256KeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// MD5 digest of the bytes.
std::array<std::uint8_t, kMd5Size> Md5(std::string_view data);

// PBKDF2 with HMAC-SHA1 over the password's bytes.
Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length);

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
std::string Base64Encode(std::span<const std::uint8_t> data);
// Strict decoding: nullopt for any character outside the alphabet or a bad length or padding.
std::optional<Bytes> Base64Decode(std::string_view text);

// AES-256 in CBC mode with PKCS#7 padding under one fixed key and IV. The key
// schedules are expanded once, so encrypting and decrypting again is cheap.
class AesCbcCipher {
 public:
  AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
  AesCbcCipher(AesCbcCipher&&) noexcept;
  AesCbcCipher& operator=(AesCbcCipher&&) noexcept;
  ~AesCbcCipher();

  Bytes Encrypt(std::span<const std::uint8_t> plaintext);
  // nullopt when the ciphertext is not whole blocks or its padding is wrong.
  std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext);

 private:
  struct Contexts;
  std::unique_ptr<Contexts> contexts_;
};

}  // namespace Lumora::Crypto
