#include "platform/portable/crypto.h"

// PBKDF2 below runs on SHA-1's own calls, which OpenSSL 3 keeps but marks as old.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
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
  // Looked up once, as MD5 is: EVP_aes_256_cbc() alone looks the cipher up at every context.
  static EVP_CIPHER* const aes = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (!aes || EVP_CipherInit_ex(ctx.get(), aes, nullptr, key.data(), iv.data(), encrypt) != 1) {
    Fail("EVP_CipherInit_ex");
  }
  return ctx;
}

// Runs one whole message through a context whose key is already set, restarting at the IV.
std::optional<Bytes> RunCipher(EVP_CIPHER_CTX* ctx, const std::uint8_t* iv, std::span<const std::uint8_t> input) {
  if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv, -1) != 1) Fail("EVP_CipherInit_ex");
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  if (EVP_CipherFinal_ex(ctx, output.data() + written, &last) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

}  // namespace

std::array<std::uint8_t, kMd5Size> Md5(std::string_view data) {
  // Looked up once: EVP_md5() alone makes every digest look the algorithm up again, under
  // the library's locks that the key derivation workers take too.
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  std::array<std::uint8_t, kMd5Size> digest{};
  unsigned int size = 0;
  if (!md5 || EVP_Digest(data.data(), data.size(), digest.data(), &size, md5, nullptr) != 1 || size != kMd5Size) {
    Fail("MD5");
  }
  return digest;
}

// PBKDF2-HMAC-SHA1 with each pad's hash state made once. Every round hashes a 20-byte digest
// behind a 64-byte pad: one SHA-1 block, whose padding never changes, so a round is two block
// transforms from copied states — some three times cheaper than OpenSSL's general PBKDF2,
// which sets up an HMAC for every round. Every saved key goes through here, so it counts (the
// derivations at a level's start, `prefs dump`). The bytes are PBKDF2's, as before.
namespace {
constexpr std::size_t kShaBlock = SHA_CBLOCK, kShaDigest = SHA_DIGEST_LENGTH;

// A digest after a 64-byte pad, as the last SHA-1 block: the digest, 0x80, zeros, and the
// length in bits of pad and digest.
struct DigestBlock {
  std::array<std::uint8_t, kShaBlock> bytes{};
  DigestBlock() {
    bytes[kShaDigest] = 0x80;
    constexpr std::uint32_t bits = (kShaBlock + kShaDigest) * 8;
    bytes[kShaBlock - 2] = static_cast<std::uint8_t>(bits >> 8);
    bytes[kShaBlock - 1] = static_cast<std::uint8_t>(bits);
  }
};

// The state after the pad, run over `block`, written out as the digest (big-endian words).
void HashBlock(const SHA_CTX& padded, const DigestBlock& block, std::uint8_t* digest) {
  SHA_CTX state = padded;
  SHA1_Transform(&state, block.bytes.data());
  const unsigned int words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
  for (std::size_t w = 0; w < 5; ++w)
    for (std::size_t b = 0; b < 4; ++b) digest[w * 4 + b] = static_cast<std::uint8_t>(words[w] >> (24 - 8 * b));
}
}  // namespace

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
  if (iterations < 1) Fail("PBKDF2 (no rounds)");
  std::array<std::uint8_t, kShaBlock> key{};
  if (password.size() > kShaBlock) {
    SHA1(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key.data());
  } else {
    std::copy(password.begin(), password.end(), key.begin());
  }
  SHA_CTX inner, outer;
  std::array<std::uint8_t, kShaBlock> pad;
  for (std::size_t k = 0; k < kShaBlock; ++k) pad[k] = key[k] ^ 0x36;
  SHA1_Init(&inner);
  SHA1_Update(&inner, pad.data(), kShaBlock);
  for (std::size_t k = 0; k < kShaBlock; ++k) pad[k] = key[k] ^ 0x5c;
  SHA1_Init(&outer);
  SHA1_Update(&outer, pad.data(), kShaBlock);
  Bytes out(length);
  DigestBlock u;
  std::array<std::uint8_t, kShaDigest> t;
  for (std::uint32_t block = 1; (block - 1) * kShaDigest < length; ++block) {
    // The first round hashes the salt and the block's index: any length, so the general calls.
    SHA_CTX first = inner;
    SHA1_Update(&first, salt.data(), salt.size());
    const std::uint8_t index[4] = {static_cast<std::uint8_t>(block >> 24), static_cast<std::uint8_t>(block >> 16),
                                   static_cast<std::uint8_t>(block >> 8), static_cast<std::uint8_t>(block)};
    SHA1_Update(&first, index, sizeof index);
    SHA1_Final(u.bytes.data(), &first);
    HashBlock(outer, u, u.bytes.data());
    std::copy_n(u.bytes.begin(), kShaDigest, t.begin());
    for (int round = 1; round < iterations; ++round) {
      HashBlock(inner, u, u.bytes.data());
      HashBlock(outer, u, u.bytes.data());
      for (std::size_t k = 0; k < kShaDigest; ++k) t[k] ^= u.bytes[k];
    }
    const std::size_t at = (block - 1) * kShaDigest;
    std::copy_n(t.begin(), std::min(kShaDigest, length - at), out.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

struct AesCbcCipher::Contexts {
  CtxHandle encrypt, decrypt;
  std::array<std::uint8_t, kAesBlockSize> iv{};
};

AesCbcCipher::AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
    : contexts_(std::make_unique<Contexts>()) {
  if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize)
    throw std::invalid_argument("AES-256-CBC key or IV size");
  contexts_->encrypt = MakeContext(key, iv, 1);
  contexts_->decrypt = MakeContext(key, iv, 0);
  std::copy(iv.begin(), iv.end(), contexts_->iv.begin());
}

AesCbcCipher::AesCbcCipher(AesCbcCipher&&) noexcept = default;
AesCbcCipher& AesCbcCipher::operator=(AesCbcCipher&&) noexcept = default;
AesCbcCipher::~AesCbcCipher() = default;

Bytes AesCbcCipher::Encrypt(std::span<const std::uint8_t> plaintext) {
  std::optional<Bytes> out = RunCipher(contexts_->encrypt.get(), contexts_->iv.data(), plaintext);
  if (!out) Fail("AES encryption");
  return *std::move(out);
}

std::optional<Bytes> AesCbcCipher::Decrypt(std::span<const std::uint8_t> ciphertext) {
  if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) return std::nullopt;
  return RunCipher(contexts_->decrypt.get(), contexts_->iv.data(), ciphertext);
}

}  // namespace Lumora::Crypto
