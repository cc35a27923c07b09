// The primitives behind the encrypted preferences, against published test vectors.
#include <gtest/gtest.h>

#include <string>

#include "platform/portable/crypto.h"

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
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", salt, 2, 20)), "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", salt, 4096, 20)), "4b007901b765489abead49d926f721d065a429c1");
  // Longer than one digest, a password and salt longer than a hash block's worth, and NULs.
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("passwordPASSWORDpassword", ToBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 25)),
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
  EXPECT_EQ(Hex(Pbkdf2HmacSha1(std::string_view("pass\0word", 9), Bytes{'s', 'a', 0, 'l', 't'}, 4096, 16)),
            "56fa6aa75548099dcc37d7f03425e0c3");
  EXPECT_THROW(Pbkdf2HmacSha1("password", salt, 0, 20), std::runtime_error);
}

// Passwords at and past SHA-1's 64-byte block (past it, HMAC hashes the key first) and a salt
// longer than a block, to the 48 bytes the saved data uses; expected bytes from Python's hashlib.
TEST(CryptoTest, Pbkdf2AtTheEdgesOfAHashBlock) {
  Bytes longSalt(70);
  for (std::size_t k = 0; k < longSalt.size(); ++k) longSalt[k] = static_cast<std::uint8_t>(k);
  const struct {
    std::string password;
    Bytes salt;
    int iterations;
    const char* hex;
  } cases[] = {
      {std::string(64, 'p'), ToBytes("salt"), 3,
       "e3b09c012d7ef712e6d6fa000b358daea42ea4cc6487a5603760ffc290b0612bd4d2877e3703a1383576b2d23e1c086e"},
      {std::string(65, 'p'), ToBytes("salt"), 3,
       "2831545255ebdfddea03e922dfe6b5ad3ce6b3f3194d4427b01cd2c359ce77689fd0190bb85f30fb09223f39a4007095"},
      {"ab", longSalt, 1000,
       "be71bf86682c6360923b38c775e0c934d644076212d8a86cf78c62cf6745f48b05145a3e3daff8c7f84978f048f438ee"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(Pbkdf2HmacSha1(c.password, c.salt, c.iterations, 48)), c.hex) << c.password;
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

// Bytes the openssl command line gave for the key derivation and cipher the saved data uses
// (PBKDF2-HMAC-SHA1 to 48 bytes: a 32-byte AES-256 key and a 16-byte CBC IV). Every crypto
// backend (OpenSSL on the desktop, mbed TLS in the browser) must give the same, so a save made
// by one build reads in any other.
const Bytes kSalt = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c};
constexpr const char* kDerived =
    "96f802924db589bc6008f1747f1e65d43431ccc036fa338e03d69388783500319229aeffc8331a0df02ff56e157309f7";

TEST(CryptoOpensslBytes, KeyDerivation) { EXPECT_EQ(Hex(Pbkdf2HmacSha1("secret key", kSalt, 1000, 48)), kDerived); }

TEST(CryptoOpensslBytes, Md5) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"lumora", "16dbff878d9b5ea30c4cc06a7ed6e952"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Hex(Md5(text)), digest) << text;
}

TEST(CryptoOpensslBytes, AesCbcWithPadding) {
  const Bytes derived = Pbkdf2HmacSha1("secret key", kSalt, 1000, 48);
  const std::span<const std::uint8_t> all(derived);
  AesCbcCipher cipher(all.first(kAes256KeySize), all.subspan(kAes256KeySize));
  const std::pair<const char*, const char*> cases[] = {
      {"", "a794e933f22849614240e0ea907d136b"},
      {"7", "98d2bae8d06a8a99918c2e217505582d"},
      {"exactly sixteen!", "924d9e7dd59cc08ea6b7083db79341ee952f83c97e5bbbc963905d6392d676b5"},
      {"\xc3\x9c"
       "n"
       "\xc3\xaf"
       "code w"
       "\xc3\xb6"
       "rds and a longer message of 40+ bytes",
       "7c5961d1d507f1a556df216754f84b12f243aa02e0c688e47277c4cbcfa5c89679bdc809ef53281ce61e3158d0af37a2"
       "6f045bbaf22b94d3494dfcfe3ead23c3"},
  };
  for (const auto& [plain, encrypted] : cases) {
    const Bytes sealed = cipher.Encrypt(ToBytes(plain));
    EXPECT_EQ(Hex(sealed), encrypted) << plain;
    EXPECT_EQ(cipher.Decrypt(sealed), ToBytes(plain)) << plain;
  }
}

}  // namespace
}  // namespace Lumora::Crypto
