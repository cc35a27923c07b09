/*
 * Checks CSecurePrefs from both sides: values go in and out through its typed getters and setters,
 * while store shows the raw text or number kept underneath. By default a value is encrypted under
 * a password made from its key, and the other modes scramble the value or hash the key's name.
 * IndependentCipher repeats the encrypted format on OpenSSL alone, so a change that still
 * round-trips but breaks existing saves is caught. Modes, salt and prepared ciphers are static,
 * hence the calls to ResetForTest.
 */
#include "storage/csecure_prefs.h"

#include <openssl/evp.h>

#include <climits>

#include "storage/secure_prefs_config.h"
#include "storage/secure_prefs_error.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

using CSecurePrefsTest = StorageFixture;

TEST_F(CSecurePrefsTest, IntsRoundTripIncludingNegativesAndLimits) {
  // INT_MIN is worth its own case because it has no positive counterpart in an int.
  for (const int value : {-5, 0, 1, INT_MIN, INT_MAX, -1000000}) {
    CSecurePrefs::SetInt("n", value);
    EXPECT_EQ(CSecurePrefs::GetInt("n"), value);
  }
}

TEST_F(CSecurePrefsTest, StoredValueIsCiphertextNotTheNumber) {
  CSecurePrefs::SetInt("coins", 50);
  const std::string stored = store->GetString("coins");
  EXPECT_NE(stored, "50");
  EXPECT_EQ(stored.size() % 4, 0u);  // Base64 of whole AES blocks
}

TEST_F(CSecurePrefsTest, NonAsciiStringsRoundTrip) {
  // The emoji and the clef need two UTF-16 units each, so they catch code that handles one unit as
  // one character. The empty string must come back as itself; "absent" is only for a missing key.
  for (const std::string value : {"héllo wörld", "日本語のテキスト", "emoji 😀 and 𝄞", "", "a|b"}) {
    CSecurePrefs::SetString("s", value);
    EXPECT_EQ(CSecurePrefs::GetString("s", "absent"), value);
  }
}

TEST_F(CSecurePrefsTest, SameValueUnderTwoKeysStoresDifferentTexts) {
  // The key's name is part of the password, so equal values can't be recognised by comparing
  // stored texts, nor can a text be copied from one key to another.
  CSecurePrefs::SetInt("unlocked_world", 3);
  CSecurePrefs::SetInt("unlocked_level", 3);
  EXPECT_NE(store->GetString("unlocked_world"), store->GetString("unlocked_level"));
}

TEST_F(CSecurePrefsTest, AbsentKeysReturnDefaultsAndStoreNothing) {
  EXPECT_EQ(CSecurePrefs::GetInt("missing", 7), 7);
  EXPECT_TRUE(CSecurePrefs::GetBool("missing", true));
  EXPECT_FALSE(CSecurePrefs::GetBool("missing", false));
  EXPECT_EQ(CSecurePrefs::GetString("missing", "x"), "x");
  EXPECT_EQ(CSecurePrefs::GetLong("missing", -9), -9);
  // Reading a missing key must not write its default, or HasKey would report it from then on.
  EXPECT_TRUE(store->Entries().empty());
}

TEST_F(CSecurePrefsTest, GetBoolIsTrueOnlyForOne) {
  // The key exists, so the default of true plays no part: 2 is compared with 1 and gives false.
  CSecurePrefs::SetInt("flag", 2);
  EXPECT_FALSE(CSecurePrefs::GetBool("flag", true));
  CSecurePrefs::SetBool("flag", true);
  EXPECT_TRUE(CSecurePrefs::GetBool("flag", false));
  CSecurePrefs::SetBool("flag", false);
  EXPECT_FALSE(CSecurePrefs::GetBool("flag", true));
}

TEST_F(CSecurePrefsTest, LongsAndFloatsRoundTripThroughText) {
  CSecurePrefs::SetLong("l", -9'000'000'000'000LL);
  EXPECT_EQ(CSecurePrefs::GetLong("l"), -9'000'000'000'000LL);
  CSecurePrefs::SetFloat("f", 0.1f);
  EXPECT_EQ(CSecurePrefs::GetFloat("f"), 0.1f);
  // The float is kept as the short text that reads back to the same float, "0.1", not as the
  // longer digits of its exact binary value.
  EXPECT_EQ(CSecurePrefs::GetString("f"), "0.1");
}

TEST_F(CSecurePrefsTest, DoublesAreRawRoundTripTextUnderTheRawKey) {
  // Very small, very large and endlessly repeating values, compared exactly: the text must carry
  // enough digits to give back the same double.
  for (const double value : {0.1, 1.0 / 3.0, -2.5e-300, 1.7e308, 1700000000.123456}) {
    CSecurePrefs::SetDouble("out_game_time", value);
    EXPECT_EQ(CSecurePrefs::GetDouble("out_game_time"), value);
  }
  CSecurePrefs::SetDouble("out_game_time", 0.1);
  // Doubles bypass the encryption: the store holds readable text under the plain key.
  EXPECT_EQ(store->GetString("out_game_time"), "0.1");
  EXPECT_TRUE(CSecurePrefs::HasKey("out_game_time"));
  EXPECT_EQ(CSecurePrefs::GetDouble("never", 4.5), 4.5);
  // Empty text converts to 0 without an error, whereas a missing key gives the caller's default,
  // as the line above shows.
  EXPECT_EQ(CSecurePrefs::StringToDouble(""), 0.0);
}

TEST_F(CSecurePrefsTest, DeleteKeyThenGetStringIsEmpty) {
  CSecurePrefs::SetString("s", "value");
  CSecurePrefs::DeleteKey("s");
  EXPECT_FALSE(CSecurePrefs::HasKey("s"));
  EXPECT_EQ(CSecurePrefs::GetString("s"), "");
}

TEST_F(CSecurePrefsTest, UnreadableValuesThrowAndStayInPlace) {
  CSecurePrefs::SetString("word", "abc");
  const std::string notAnInt = store->GetString("word");
  struct Case {
    const char* what;
    std::string stored;
  };
  // The reasons for failing come at different steps. "not base64!" has characters outside the
  // alphabet, while "AAAA" decodes well, but to 3 bytes, and AES works in blocks of 16.
  for (const Case& c : {Case{"not Base64", "not base64!"}, Case{"not whole blocks", "AAAA"},
                        Case{"wrong key", std::string()}, Case{"not a number", notAnInt}}) {
    SCOPED_TRACE(c.what);
    // "wrong key": a ciphertext made for another key's password.
    const std::string stored =
        c.stored.empty() ? (CSecurePrefs::SetInt("other", 1), store->GetString("other")) : c.stored;
    store->SetString("coins", stored);
    EXPECT_THROW(CSecurePrefs::GetInt("coins"), SecurePrefsError);
    // A failed read leaves the stored text as it was, so the caller decides what becomes of it.
    EXPECT_EQ(store->GetString("coins"), stored);
  }
}

TEST_F(CSecurePrefsTest, ScrambleAndHashedKeysRoundTrip) {
  struct Flags {
    bool rijndael, xorOn, hash;
  };
  for (const Flags f :
       {Flags{true, true, false}, Flags{false, true, false}, Flags{true, false, true}, Flags{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << f.rijndael << f.xorOn << f.hash);
    // Switches from the previous round would still be on, and its entries were written in another
    // format, so both are cleared before the new mode is set.
    CSecurePrefs::ResetForTest();
    store->DeleteAll();
    CSecurePrefs::useRijndael(f.rijndael);
    CSecurePrefs::useXor(f.xorOn);
    CSecurePrefs::useHashKey(f.hash);
    CSecurePrefs::SetInt("coins", -5);
    CSecurePrefs::SetString("name", "Zoë 😀");
    EXPECT_EQ(CSecurePrefs::GetInt("coins"), -5);
    EXPECT_EQ(CSecurePrefs::GetString("name"), "Zoë 😀");
    // With hashing on, the store knows the entry only by the MD5 text of its key.
    const std::string physical = f.hash ? CSecurePrefs::hashSum("coins") : "coins";
    EXPECT_TRUE(store->HasKey(physical));
    // Without Rijndael an int is stored as a number, which is why store->GetInt can read it here.
    if (!f.rijndael) {
      EXPECT_NE(store->GetInt(physical), -5);  // scrambled, not the plain number
    }
  }
}

// Worked by hand with salt 0. "coins": x = 99+111+105+110+115 = 540, plus = x & (x << 1) = 24,
// so -5 is stored as (-5 + 24) ^ 540 = 527. "s": x = 115, plus = 98, 'A' becomes
// (65 + 98) ^ 115 = 208 (U+00D0).
TEST_F(CSecurePrefsTest, ScrambleStoresTheExpectedNumbers) {
  CSecurePrefs::useRijndael(false);
  CSecurePrefs::useXor(true);
  CSecurePrefs::setSalt(0);
  CSecurePrefs::SetInt("coins", -5);
  CSecurePrefs::SetString("s", "A");
  EXPECT_EQ(store->GetInt("coins"), 527);
  EXPECT_EQ(store->GetString("s"), "\u00D0");
  // Reading runs the steps backwards: 527 ^ 540 = 19 and 19 - 24 = -5; for the text, 208 ^ 115 =
  // 163 and 163 - 98 = 65, which is 'A'.
  EXPECT_EQ(CSecurePrefs::GetInt("coins"), -5);
  EXPECT_EQ(CSecurePrefs::GetString("s"), "A");
}

TEST_F(CSecurePrefsTest, HashSumIsLowerCaseMd5Hex) {
  // Passwords and hashed key names are built from this text, so a change even in letter case would
  // make existing entries unreachable.
  EXPECT_EQ(CSecurePrefs::hashSum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CSecurePrefs::hashSum(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(CSecurePrefsTest, SaltComesFromTheSettings) {
  Settings::Current().values["securePrefs"] = {{"salt", -42}};
  // The new salt takes effect through this reset. It joins the password as decimal text with its
  // sign, so the password ends in "-42".
  CSecurePrefs::ResetForTest();
  EXPECT_EQ(CSecurePrefs::getEncryptionPassword("k"), CSecurePrefs::hashSum("k") + "-42");
}

// An independent reading of the format, straight on OpenSSL's EVP calls.
class IndependentCipher {
 public:
  // Derives the key material the way the stored format does: the MD5 text of the key followed by
  // the decimal salt is the password, and PBKDF2 with HMAC-SHA1 and 1000 rounds stretches it to 48
  // bytes. The second, binary salt goes into PBKDF2 itself.
  explicit IndependentCipher(const std::string& key) {
    const std::string password = CSecurePrefs::hashSum(key) + std::to_string(SecurePrefsConfig::kDefaultSalt);
    const auto salt = *SecurePrefsConfig::ParseKdfSalt(SecurePrefsConfig::kDefaultKdfSaltHex);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), 1000, EVP_sha1(), 48, derived_),
              1);
  }
  std::u16string Decrypt(const std::string& base64) {
    std::vector<unsigned char> cipher(base64.size());
    int size = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                               static_cast<int>(base64.size()));
    // EVP_DecodeBlock counts each '=' as a zero byte. One 16-byte block is 24 characters ending in
    // "==": it returns 18, and taking off 2 gives 16. The text must have at least two characters
    // for the range to be valid.
    size -= static_cast<int>(std::count(base64.end() - 2, base64.end(), '='));
    std::vector<unsigned char> plain(static_cast<size_t>(size) + 16);
    int n = 0, last = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, derived_, derived_ + 32);
    EVP_DecryptUpdate(ctx, plain.data(), &n, cipher.data(), size);
    // The final step checks the padding, which is where a wrong key or damaged data normally
    // shows.
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx, plain.data() + n, &last), 1);
    EVP_CIPHER_CTX_free(ctx);
    std::u16string text;
    // The plain bytes are UTF-16 with the low byte first: E9 00 becomes 0x00E9, 'é'. Encrypt
    // writes them in the same order.
    for (int i = 0; i + 1 < n + last; i += 2) text += static_cast<char16_t>(plain[i] | (plain[i + 1] << 8));
    return text;
  }
  std::string Encrypt(const std::u16string& text) {
    std::vector<unsigned char> plain;
    for (char16_t c : text) {
      plain.push_back(static_cast<unsigned char>(c & 0xFF));
      plain.push_back(static_cast<unsigned char>(c >> 8));
    }
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: "17" is 4 bytes of UTF-16 and
    // grows to one block of 16.
    std::vector<unsigned char> cipher(plain.size() + 16);
    int n = 0, last = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, derived_, derived_ + 32);
    EVP_EncryptUpdate(ctx, cipher.data(), &n, plain.data(), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, cipher.data() + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    // 16 bytes need 4 * ((16 + 2) / 3) = 24 characters; the extra one is for the terminating zero
    // that EVP_EncodeBlock writes but doesn't count, so the resize drops it.
    std::string base64(4 * ((n + last + 2) / 3) + 1, '\0');
    base64.resize(
        static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), cipher.data(), n + last)));
    return base64;
  }

 private:
  // The first 32 bytes are the AES-256 key and the last 16 the starting vector for CBC.
  unsigned char derived_[48]{};
};

TEST_F(CSecurePrefsTest, StoredValuesMatchAnIndependentImplementation) {
  CSecurePrefs::SetString("greeting", "héllo 😀");
  EXPECT_EQ(IndependentCipher("greeting").Decrypt(store->GetString("greeting")), u"héllo 😀");
  CSecurePrefs::SetInt("coins", -123);
  EXPECT_EQ(IndependentCipher("coins").Decrypt(store->GetString("coins")), u"-123");

  // The opposite direction: CSecurePrefs must read a text it didn't write itself.
  store->SetString("unlocked_level", IndependentCipher("unlocked_level").Encrypt(u"17"));
  EXPECT_EQ(CSecurePrefs::GetInt("unlocked_level"), 17);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

// Every level played adds encrypted keys of its own; the prepared ciphers must not grow
// with them, and a key whose cipher was dropped still reads back.
TEST_F(CSecurePrefsTest, TheCipherCacheStaysBoundedOverTwoThousandLevels) {
  for (int level = 0; level < 2000; ++level) {
    // Gives every level a key of its own, since 90 = 5 * 18: level 1999 becomes
    // extra_words_22_1_1.
    const std::string key = "extra_words_" + std::to_string(level / 90) + "_" + std::to_string(level / 18 % 5) + "_" +
                            std::to_string(level % 18);
    CSecurePrefs::SetString(key, "word" + std::to_string(level));
    // The same key comes back in each round among ever new ones, as coins would in play, so it has
    // to keep working while other ciphers are dropped.
    CSecurePrefs::SetInt("coins", level);
    EXPECT_LE(CSecurePrefs::CachedCipherCount(), CSecurePrefs::kCipherCacheSize);
  }
  // Equal, not just below: the cache really fills up, so the bound checked in the loop was put to
  // use.
  EXPECT_EQ(CSecurePrefs::CachedCipherCount(), CSecurePrefs::kCipherCacheSize);
  EXPECT_EQ(CSecurePrefs::GetString("extra_words_0_0_0"), "word0");  // long since dropped, derived again
  EXPECT_EQ(CSecurePrefs::GetInt("coins"), 1999);
}

}  // namespace
}  // namespace Lumora
