/*
 * Wraps OpenSSL for MD5 digests, PBKDF2 key derivation and AES-256-CBC. A cipher object sets up
 * one context per direction when built, and Encrypt and Decrypt send a whole message through
 * RunCipher, which starts again at the stored IV. Failed library calls throw, except that input
 * which cannot be decrypted comes back as nullopt.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Lumora::Crypto {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxHandle = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string("OpenSSL: ") + what + " failed"); }

CtxHandle MakeContext(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, int encrypt) {
  CtxHandle ctx(EVP_CIPHER_CTX_new());
  if (!ctx) Fail("EVP_CIPHER_CTX_new");
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1) {
    Fail("EVP_CipherInit_ex");
  }
  return ctx;
}

// Runs one whole message through a context whose key is already set, restarting at the IV.
std::optional<Bytes> RunCipher(EVP_CIPHER_CTX* ctx, const std::uint8_t* iv, std::span<const std::uint8_t> input) {
  // Null cipher and key keep those already set, and -1 keeps the direction; no chaining state is
  // left from the previous message.
  if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv, -1) != 1) Fail("EVP_CipherInit_ex");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16 also
  // to 32.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  // When decrypting, the padding is checked here; a mismatch gives nullopt.
  if (EVP_CipherFinal_ex(ctx, output.data() + written, &last) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

}  // namespace

std::array<std::uint8_t, kMd5Size> Md5(std::string_view data) {
  std::array<std::uint8_t, kMd5Size> digest{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != kMd5Size) {
    Fail("MD5");
  }
  return digest;
}

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
  Bytes out(length);
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(length), out.data()) != 1) {
    Fail("PBKDF2");
  }
  return out;
}

struct AesCbcCipher::Contexts {
  CtxHandle encrypt, decrypt;
  std::array<std::uint8_t, kAesBlockSize> iv{};
};

AesCbcCipher::AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
    : contexts_(std::make_unique<Contexts>()) {
  // Checked before MakeContext, since OpenSSL gets bare pointers and reads 32 key bytes and 16 IV
  // bytes whatever the spans hold.
  if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize) throw std::invalid_argument("AES-256-CBC key or IV size");
  contexts_->encrypt = MakeContext(key, iv, 1);
  contexts_->decrypt = MakeContext(key, iv, 0);
  std::copy(iv.begin(), iv.end(), contexts_->iv.begin());
}

// Defaulted here, where Contexts is complete, as deleting it needs the full type. A moved-from
// cipher has no contexts and must be assigned again before use.
AesCbcCipher::AesCbcCipher(AesCbcCipher&&) noexcept = default;
AesCbcCipher& AesCbcCipher::operator=(AesCbcCipher&&) noexcept = default;
AesCbcCipher::~AesCbcCipher() = default;

Bytes AesCbcCipher::Encrypt(std::span<const std::uint8_t> plaintext) {
  std::optional<Bytes> out = RunCipher(contexts_->encrypt.get(), contexts_->iv.data(), plaintext);
  if (!out) Fail("AES encryption");
  return *std::move(out);
}

std::optional<Bytes> AesCbcCipher::Decrypt(std::span<const std::uint8_t> ciphertext) {
  // Padded output is never empty and fills whole blocks, so other lengths cannot be valid
  // ciphertext.
  if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) return std::nullopt;
  return RunCipher(contexts_->decrypt.get(), contexts_->iv.data(), ciphertext);
}

}  // namespace Lumora::Crypto
