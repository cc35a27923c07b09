/*
 * Keeps preferences in the plain store after up to three separate steps: an MD5 of the key, an
 * add-and-XOR scramble of the value, and AES encryption. SetInt and SetString scramble before they
 * encrypt, and their getters undo this in reverse; bools travel as ints, longs and floats as
 * strings, while doubles skip all three steps. Switches, salt and caches sit in one shared State,
 * and a value must be read under the settings it was written with. Prederive computes cipher keys
 * ahead of use, and CipherFor collects them.
 */
#include "storage/csecure_prefs.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "platform/portable/crypto.h"
#include "storage/key_derivation_pool.h"
#include "storage/lru_cache.h"
#include "storage/number_text.h"
#include "storage/secure_prefs_config.h"
#include "storage/secure_prefs_error.h"
#include "storage/utf16.h"

namespace Lumora {
namespace {

// One derivation yields both parts: 32 bytes of AES-256 key, then 16 bytes of initialisation
// vector.
constexpr std::size_t kDerivedBytes = Crypto::kAes256KeySize + Crypto::kAesBlockSize;

// Being transparent, together with equal_to<>, it lets the maps be searched by string_view without
// building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

struct State {
  SecurePrefsConfig config = SecurePrefsConfig::FromSettings(Settings::Current());
  bool _useRijndael = true;
  bool _useHashKey = false;
  bool _useXor = false;
  // Both maps go by the caller's key, not the hashed one. The hashes do not involve the salt, so
  // setSalt leaves them in place.
  StringMap<std::string> keyHashs;
  StringMap<std::int32_t> xorOperands;
  // By password, and the password by physical key (saves an MD5 per operation). Bounded:
  // the per-level keys would otherwise add a cipher for every level ever played.
  LruCache<Crypto::AesCbcCipher> ciphers{CSecurePrefs::kCipherCacheSize};
  LruCache<std::string> passwords{CSecurePrefs::kCipherCacheSize};
  std::unique_ptr<KeyDerivationPool> prederived;  // made on the first Prederive
};

State& S() {
  // Built on first use, which is when the settings are read.
  static State state;
  return state;
}

// Fetched anew at each call, so a change of service context takes effect at once.
PrefsStore& Plain() { return ServiceContext::Current().Prefs(); }

template <class T>
T ParseOrThrow(std::string_view key, std::string_view text, const char* typeName) {
  if (const std::optional<T> value = ParseNumber<T>(text)) return *value;
  throw SecurePrefsError("stored value of " + std::string(key) + " is not " + typeName);
}

std::int32_t computeXorOperand(std::string_view key, std::string_view cryptedKey) {
  State& s = S();
  if (const auto it = s.xorOperands.find(key); it != s.xorOperands.end()) return it->second;
  // Unsigned, so a long key or a negative salt wraps around instead of overflowing a signed int.
  // The key "ab" gives 97 + 98 = 195 before the salt is added.
  std::uint32_t sum = 0;
  for (const char16_t unit : Utf8ToUtf16(cryptedKey)) sum += unit;
  sum += static_cast<std::uint32_t>(s.config.salt);
  const auto operand = static_cast<std::int32_t>(sum);
  s.xorOperands.emplace(std::string(key), operand);
  return operand;
}

// Keeps the bits whose lower neighbour is set as well: 6 (binary 110) gives 6 & 12 = 4.
std::uint32_t computePlusOperand(std::uint32_t xorOperand) { return xorOperand & (xorOperand << 1); }

// A copy: a later lookup may push the cached one out.
std::string PasswordFor(std::string_view cKey) {
  return S().passwords.GetOrMake(cKey, [](std::string_view key) { return CSecurePrefs::getEncryptionPassword(key); });
}

// The reference points into the bounded cache, so use it at once and do not keep it across another
// lookup.
Crypto::AesCbcCipher& CipherFor(std::string_view cKey) {
  State& s = S();
  return s.ciphers.GetOrMake(PasswordFor(cKey), [&s](std::string_view pw) {
    // Without a result computed ahead, the slow derivation runs here, on the calling thread, with
    // the same salt, iteration count and length.
    std::optional<Crypto::Bytes> ahead = s.prederived ? s.prederived->Take(std::string(pw)) : std::nullopt;
    const Crypto::Bytes derived =
        ahead ? std::move(*ahead)
              : Crypto::Pbkdf2HmacSha1(pw, s.config.kdfSalt, CSecurePrefs::kKdfIterations, kDerivedBytes);
    const std::span<const std::uint8_t> bytes(derived);
    return Crypto::AesCbcCipher(bytes.first(Crypto::kAes256KeySize), bytes.subspan(Crypto::kAes256KeySize));
  });
}

std::string encrypt(std::string_view cKey, std::u16string_view data) {
  Crypto::Bytes plain;
  plain.reserve(data.size() * 2);
  for (const char16_t unit : data) {  // UTF-16LE whatever the host's byte order
    plain.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    // The low byte goes first, so 'A' becomes 41 00 in hex; decrypt puts the pairs together in the
    // same order.
    plain.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return Crypto::Base64Encode(CipherFor(cKey).Encrypt(plain));
}

std::u16string decrypt(std::string_view cKey) {
  const std::string stored = Plain().GetString(cKey, "");
  const std::optional<Crypto::Bytes> cipherText = Crypto::Base64Decode(stored);
  if (!cipherText) throw SecurePrefsError("stored value of " + std::string(cKey) + " is not Base64");
  const std::optional<Crypto::Bytes> plain = CipherFor(cKey).Decrypt(*cipherText);
  // An odd number of bytes cannot be UTF-16 text, so it counts as a failed decryption.
  if (!plain || plain->size() % 2 != 0)
    throw SecurePrefsError("stored value of " + std::string(cKey) + " does not decrypt");
  std::u16string text(plain->size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>((*plain)[2 * i] | ((*plain)[2 * i + 1] << 8));
  }
  return text;
}

// The 16-bit scramble of string values: ((c + plus) XOR x) on write, (c XOR x) - plus on read.
void ScrambleUnits(std::u16string& text, std::int32_t operand, bool reading) {
  const auto x = static_cast<std::uint16_t>(operand);
  const auto plus = static_cast<std::uint16_t>(computePlusOperand(x));
  for (char16_t& unit : text) {
    // The casts keep the sums to 16 bits, so wrapping on write is undone on read. With x = 6 and
    // plus = 4, 'A' (0x41) is written as 0x45 ^ 6 = 0x43 and read as 0x45 - 4 = 0x41.
    unit = reading ? static_cast<char16_t>(static_cast<std::uint16_t>(unit ^ x) - plus)
                   : static_cast<char16_t>(static_cast<std::uint16_t>(unit + plus) ^ x);
  }
}

}  // namespace

std::string CSecurePrefs::hashSum(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : Crypto::Md5(text)) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;  // 16 bytes always make 32 digits, so no further padding is needed
}

std::string CSecurePrefs::hashedKey(std::string_view key) {
  State& s = S();
  // With hashing off, the physical key is the caller's key itself.
  if (!s._useHashKey) return std::string(key);
  if (const auto it = s.keyHashs.find(key); it != s.keyHashs.end()) return it->second;
  return s.keyHashs.emplace(std::string(key), hashSum(key)).first->second;
}

std::string CSecurePrefs::getEncryptionPassword(std::string_view pw) {
  // 32 hex digits followed by the salt in decimal: a salt of 7 gives 33 characters ending in 7.
  // Changing this format makes values that are already encrypted unreadable.
  return hashSum(pw) + std::to_string(S().config.salt);
}

bool CSecurePrefs::HasKey(std::string_view key) { return Plain().HasKey(hashedKey(key)); }
void CSecurePrefs::DeleteKey(std::string_view key) { Plain().DeleteKey(hashedKey(key)); }
void CSecurePrefs::DeleteAll() { Plain().DeleteAll(); }
void CSecurePrefs::Save() { Plain().Save(); }

void CSecurePrefs::SetInt(std::string_view key, int val) {
  const std::string k = hashedKey(key);
  std::uint32_t bits = static_cast<std::uint32_t>(val);
  if (S()._useXor) {
    const auto x = static_cast<std::uint32_t>(computeXorOperand(key, k));
    // Add first, then XOR; GetInt works backwards. With x = 6 and so plus = 4, the value 5 is
    // stored as 9 ^ 6 = 15, and 15 ^ 6 = 9, less 4, is 5 again.
    bits = (bits + computePlusOperand(x)) ^ x;
  }
  const int stored = static_cast<int>(bits);
  if (S()._useRijndael) {
    // The cipher works on text, so the number is encrypted as its decimal digits.
    Plain().SetString(k, encrypt(k, Utf8ToUtf16(std::to_string(stored))));
  } else {
    Plain().SetInt(k, stored);
  }
}

int CSecurePrefs::GetInt(std::string_view key, int defaultValue) {
  const std::string k = hashedKey(key);
  // A missing key is settled before any decryption, so the default comes back as given and a
  // SecurePrefsError means that a stored value is unreadable.
  if (!Plain().HasKey(k)) return defaultValue;
  const int stored =
      S()._useRijndael ? ParseOrThrow<int>(key, Utf16ToUtf8(decrypt(k)), "an int") : Plain().GetInt(k, 0);
  std::uint32_t bits = static_cast<std::uint32_t>(stored);
  if (S()._useXor) {
    const auto x = static_cast<std::uint32_t>(computeXorOperand(key, k));
    bits = (bits ^ x) - computePlusOperand(x);
  }
  return static_cast<int>(bits);
}

void CSecurePrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool CSecurePrefs::GetBool(std::string_view key, bool defaultValue) {
  // Only a stored 1 reads as true; any other number is false.
  return HasKey(key) ? GetInt(key) == 1 : defaultValue;
}

void CSecurePrefs::SetString(std::string_view key, std::string_view val) {
  const std::string k = hashedKey(key);
  std::u16string text = Utf8ToUtf16(val);
  if (S()._useXor) ScrambleUnits(text, computeXorOperand(key, k), false);
  Plain().SetString(k, S()._useRijndael ? encrypt(k, text) : Utf16ToUtf8(text));
}

std::string CSecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string k = hashedKey(key);
  if (!Plain().HasKey(k)) return std::string(defaultValue);
  std::u16string text = S()._useRijndael ? decrypt(k) : Utf8ToUtf16(Plain().GetString(k));
  if (S()._useXor) ScrambleUnits(text, computeXorOperand(key, k), true);
  return Utf16ToUtf8(text);
}

void CSecurePrefs::SetLong(std::string_view key, std::int64_t val) { SetString(key, NumberToText(val)); }

std::int64_t CSecurePrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
  // The default goes through text as well, so a missing key and a stored value share one parsing
  // path. Stored text that is not a number throws instead of falling back to the default.
  return ParseOrThrow<std::int64_t>(key, GetString(key, NumberToText(defaultValue)), "a long");
}

void CSecurePrefs::SetFloat(std::string_view key, float val) { SetString(key, NumberToText(val)); }

float CSecurePrefs::GetFloat(std::string_view key, float defaultValue) {
  return ParseOrThrow<float>(key, GetString(key, NumberToText(defaultValue)), "a float");
}

// Doubles go to the plain store under the key as given, with no hashing, scrambling or encryption;
// GetDouble must match this.
void CSecurePrefs::SetDouble(std::string_view key, double value) { Plain().SetString(key, DoubleToString(value)); }

double CSecurePrefs::GetDouble(std::string_view key, double defaultValue) {
  return StringToDouble(Plain().GetString(key, DoubleToString(defaultValue)));
}

std::string CSecurePrefs::DoubleToString(double value) { return NumberToText(value); }

double CSecurePrefs::StringToDouble(std::string_view text) {
  // Empty text reads as zero, while other text that does not parse throws.
  if (text.empty()) return 0.0;
  if (const std::optional<double> value = ParseNumber<double>(text)) return *value;
  throw SecurePrefsError("stored text '" + std::string(text) + "' is not a double");
}

void CSecurePrefs::setSalt(std::int32_t salt) {
  State& s = S();
  s.config.salt = salt;
  s.xorOperands.clear();  // both depend on the salt
  // The ciphers may stay: they are found by password, and the password contains the salt, so a new
  // salt leads to new entries.
  s.passwords.clear();
}

void CSecurePrefs::useRijndael(bool use) { S()._useRijndael = use; }
void CSecurePrefs::useXor(bool use) { S()._useXor = use; }
void CSecurePrefs::useHashKey(bool use) { S()._useHashKey = use; }

// Meant to be called before the keys are needed. Passwords are worked out here on the calling
// thread, because that uses the shared caches; the pool receives finished strings.
void CSecurePrefs::Prederive(const std::vector<std::string>& keys, unsigned threads) {
  State& s = S();
  if (!s._useRijndael) return;
  std::vector<std::string> passwords;
  for (const std::string& key : keys) {
    std::string password = PasswordFor(hashedKey(key));
    // A password whose cipher is already cached needs no derivation.
    if (!s.ciphers.contains(password)) passwords.push_back(std::move(password));
  }
  if (passwords.empty()) return;
  if (!s.prederived) {
    // The workers must be gone before the crypto library tears itself down at exit, and its
    // own exit handler is in place by now (the passwords above used it): this one runs first.
    static const bool stopAtExit = std::atexit([] { S().prederived.reset(); }) == 0;
    (void)stopAtExit;
    // The pool gets its own copy of the key derivation salt. Iterations and length must equal
    // those in CipherFor, which splits the result into key and vector.
    s.prederived = std::make_unique<KeyDerivationPool>(
        KeyDerivationPool::Bytes(s.config.kdfSalt.begin(), s.config.kdfSalt.end()), kKdfIterations, kDerivedBytes);
  }
  s.prederived->Request(passwords, threads);
}

void CSecurePrefs::WaitForPrederived() {
  if (S().prederived) S().prederived->WaitUntilIdle();
}

// A fresh State reads the settings again, restores the default switches and drops the caches and
// the pool.
void CSecurePrefs::ResetForTest() { S() = State{}; }

std::size_t CSecurePrefs::CachedCipherCount() { return S().ciphers.size(); }

}  // namespace Lumora
