// The crypto primitives from mbed TLS, for builds without OpenSSL (the browser). Same bytes
// as the OpenSSL backend: MD5, PBKDF2-HMAC-SHA1 and AES-256-CBC with PKCS#7 padding.
#include <mbedtls/aes.h>
#include <mbedtls/md.h>
#include <mbedtls/md5.h>
#include <mbedtls/pkcs5.h>

#include <stdexcept>

#include "platform/portable/crypto.h"

namespace Lumora::Crypto {
namespace {

// Turns a non-zero mbed TLS status into an exception, so no caller sees a half-made digest or key.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string("mbed TLS: ") + what + " failed"); }

// Ties the HMAC state to a scope, so it is freed even when Fail throws. Freeing is valid straight
// after init, which covers a set-up that did not succeed.
struct HmacContext {
  HmacContext() { mbedtls_md_init(&ctx); }
  ~HmacContext() { mbedtls_md_free(&ctx); }
  mbedtls_md_context_t ctx;
};

}  // namespace

std::array<std::uint8_t, kMd5Size> Md5(std::string_view data) {
  std::array<std::uint8_t, kMd5Size> digest{};
  if (mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data()) != 0)
    Fail("MD5");
  return digest;
}

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
  HmacContext hmac;
  // The final 1 asks for HMAC buffers as well as the hash state; PBKDF2 cannot run on a context
  // without them.
  if (mbedtls_md_setup(&hmac.ctx, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1) != 0) Fail("HMAC set-up");
  Bytes out(length);
  // Tested before the cast to unsigned, where -1 would turn into more than four billion rounds.
  if (iterations < 1 ||
      mbedtls_pkcs5_pbkdf2_hmac(&hmac.ctx, reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                                salt.data(), salt.size(), static_cast<unsigned>(iterations),
                                static_cast<std::uint32_t>(length), out.data()) != 0) {
    Fail("PBKDF2");
  }
  return out;
}

// AES runs its rounds with different keys in each direction, so each has its own schedule. The iv
// is the starting one and stays as the constructor set it.
struct AesCbcCipher::Contexts {
  Contexts() {
    mbedtls_aes_init(&encrypt);
    mbedtls_aes_init(&decrypt);
  }
  ~Contexts() {
    mbedtls_aes_free(&encrypt);
    mbedtls_aes_free(&decrypt);
  }
  mbedtls_aes_context encrypt, decrypt;
  std::array<std::uint8_t, kAesBlockSize> iv{};
};

AesCbcCipher::AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
    : contexts_(std::make_unique<Contexts>()) {
  // The sizes are checked first because the key set-up gets a bare pointer and reads as many bytes
  // as the bit count says.
  if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize)
    throw std::invalid_argument("AES-256-CBC key or IV size");
  constexpr unsigned kKeyBits = kAes256KeySize * 8;
  if (mbedtls_aes_setkey_enc(&contexts_->encrypt, key.data(), kKeyBits) != 0 ||
      mbedtls_aes_setkey_dec(&contexts_->decrypt, key.data(), kKeyBits) != 0) {
    Fail("AES key schedule");
  }
  std::copy(iv.begin(), iv.end(), contexts_->iv.begin());
}

// Defaulted here, where Contexts is a complete type. A moved-from cipher has no contexts, so it
// may only be assigned to or destroyed.
AesCbcCipher::AesCbcCipher(AesCbcCipher&&) noexcept = default;
AesCbcCipher& AesCbcCipher::operator=(AesCbcCipher&&) noexcept = default;
AesCbcCipher::~AesCbcCipher() = default;

Bytes AesCbcCipher::Encrypt(std::span<const std::uint8_t> plaintext) {
  // PKCS#7: always one to sixteen bytes of padding, each holding the count.
  const std::size_t pad = kAesBlockSize - plaintext.size() % kAesBlockSize;
  // Five bytes gain eleven of value 11 and make one block; sixteen bytes gain a whole block of 16s
  // and make two.
  Bytes data(plaintext.begin(), plaintext.end());
  data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
  Bytes out(data.size());
  std::array<std::uint8_t, kAesBlockSize> iv = contexts_->iv;  // CBC overwrites it
  if (mbedtls_aes_crypt_cbc(&contexts_->encrypt, MBEDTLS_AES_ENCRYPT, data.size(), iv.data(), data.data(),
                            out.data()) != 0) {
    Fail("AES encryption");
  }
  return out;
}

std::optional<Bytes> AesCbcCipher::Decrypt(std::span<const std::uint8_t> ciphertext) {
  if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) return std::nullopt;
  Bytes out(ciphertext.size());
  // Working on a copy lets each call start from the constructor's IV, whatever was decrypted
  // before.
  std::array<std::uint8_t, kAesBlockSize> iv = contexts_->iv;
  if (mbedtls_aes_crypt_cbc(&contexts_->decrypt, MBEDTLS_AES_DECRYPT, ciphertext.size(), iv.data(), ciphertext.data(),
                            out.data()) != 0) {
    return std::nullopt;
  }
  const std::size_t pad = out.back();
  // The range check keeps the subtraction below from wrapping: out holds at least one block. A
  // block ending in 3, 3, 3 yields 13 bytes, and a full block of padding yields an empty result,
  // which is not nullopt.
  if (pad == 0 || pad > kAesBlockSize) return std::nullopt;
  for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
    if (out[i] != pad) return std::nullopt;
  }
  out.resize(out.size() - pad);
  return out;
}

}  // namespace Lumora::Crypto
