// The primitives behind the encrypted preferences, against published test vectors.
#include <gtest/gtest.h>

#include "platform/crypto.h"

namespace Lumora::Crypto {
namespace {

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

TEST(CryptoTest, Base64MatchesRfc4648) {
  for (const auto& [plain, encoded] : {std::pair{"", ""}, std::pair{"f", "Zg=="}, std::pair{"fo", "Zm8="},
                                       std::pair{"foo", "Zm9v"}, std::pair{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(ToBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(plain));
  }
  for (const char* bad : {"Zg=", "Zm9v!A==", "Zm 9", "=Zm9", "Z===", "Zm9v\n"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}

TEST(CryptoTest, Pbkdf2MatchesRfc6070) {
  const Bytes salt = ToBytes("salt");
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", salt, 1, 20)), "0c60c80f961f0e71f3a9b524af6012062fe037a6");
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", salt, 4096, 20)), "4b007901b765489abead49d926f721d065a429c1");
}

TEST(CryptoTest, Md5OfAbc) { EXPECT_EQ(Hex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72"); }

TEST(CryptoTest, AesCbcRoundTripsAndRejectsDamage) {
  const Bytes key(32, 0x11), iv(16, 0x22);
  AesCbcCipher cipher(key, iv);
  for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u}) {
    const Bytes plain(size, 0x5A);
    const Bytes sealed = cipher.Encrypt(plain);
    EXPECT_EQ(sealed.size(), (size / 16 + 1) * 16);  // PKCS#7 always pads
    EXPECT_EQ(cipher.Decrypt(sealed), plain);
    EXPECT_EQ(cipher.Encrypt(plain), sealed);  // the IV restarts for every message
  }
  EXPECT_FALSE(cipher.Decrypt(Bytes(15, 0)).has_value());
  EXPECT_FALSE(cipher.Decrypt(Bytes{}).has_value());
  Bytes sealed = cipher.Encrypt(ToBytes("hello"));
  sealed.back() ^= 0xFF;
  EXPECT_FALSE(cipher.Decrypt(sealed).has_value());
}

}  // namespace
}  // namespace Lumora::Crypto
