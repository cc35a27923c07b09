#pragma once
// The encrypted preference store: a static facade over the service context's plain store
// that keeps every value as AES ciphertext (per-key password), so a player who opens the saved file
// can neither read nor edit balances and progress. Keys can also be hashed and values
// scrambled; the game runs with encryption only.
//
// Reads of absent keys return the default. A stored value that cannot be read back throws
// SecurePrefsError and leaves the entry untouched; game code reads through the guarded
// helpers (guarded_pref_read.h) instead of calling this directly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora {

class CSecurePrefs {
 public:
  static constexpr int kKdfIterations = 1000;
  // Prepared ciphers kept (one per key recently used); a few hundred cover a level's keys
  // and every fixed one, and keep memory flat however many levels are played.
  static constexpr std::size_t kCipherCacheSize = 256;

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  static void SetInt(std::string_view key, int val);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetString(std::string_view key, std::string_view val);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetLong(std::string_view key, std::int64_t val);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetFloat(std::string_view key, float val);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);

  // Doubles go to the plain store unencrypted, under the raw key, as round-trip text.
  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double defaultValue = 0.0);
  static std::string DoubleToString(double value);
  static double StringToDouble(std::string_view text);

  static void setSalt(std::int32_t salt);
  static void useRijndael(bool use);
  static void useXor(bool use);
  static void useHashKey(bool use);

  // The physical key and the Base64 ciphertext, for tools that show stored entries.
  static std::string hashedKey(std::string_view key);
  static std::string hashSum(std::string_view text);
  static std::string getEncryptionPassword(std::string_view pw);

  // Derives the ciphers of these keys (as given to the getters and setters) on up to `threads`
  // worker threads and returns at once, so that their first read or write finds the key
  // derivation done. What is stored does not change.
  static void Prederive(const std::vector<std::string>& keys, unsigned threads = 1);
  // Waits until everything Prederive was given is derived.
  static void WaitForPrederived();

  // Forgets every cache and goes back to the initial flags and the configured salts;
  // tests and benchmarks use it to measure or check a first read.
  static void ResetForTest();
  // Prepared ciphers held now (tests and the soak check that it stays bounded).
  static std::size_t CachedCipherCount();
};

}  // namespace Lumora
