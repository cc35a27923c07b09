// Base64 and decryption of stored values: any text decodes or is refused; decoded bytes
// survive a round trip; any stored value reads or raises the store's own error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/portable/crypto.h"
#include "storage/csecure_prefs.h"
#include "storage/secure_prefs_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto bytes = Crypto::Base64Decode(text)) {
    Fuzz::Require(Crypto::Base64Decode(Crypto::Base64Encode(*bytes)) == bytes, "bytes survive a round trip");
  }
  Fuzz::MemoryServices services;
  services.store.SetString("coins", text);
  services.store.SetString("game_config", text);
  try {
    (void)CSecurePrefs::GetInt("coins");
  } catch (const SecurePrefsError&) {}
  try {
    (void)CSecurePrefs::GetString("game_config");
  } catch (const SecurePrefsError&) {}
  return 0;
}
