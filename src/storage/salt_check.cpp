/*
 * Tries the encrypted records of the saved data one by one until one can be read, and builds an
 * error line only if there are some and all of them fail.
 */
#include "storage/salt_check.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"
#include "storage/pref_catalog.h"
#include "storage/secure_prefs_error.h"

namespace Lumora {

std::optional<std::string> CheckSaltsReadSavedData() {
  int encrypted = 0;
  for (const auto& [key, value] : ServiceContext::Current().Prefs().Entries()) {
    const std::optional<PrefKeyInfo> info = FindPrefKey(key);
    if (!info || info->store != PrefStoreKind::Encrypted || !std::holds_alternative<std::string>(value)) continue;
    ++encrypted;
    try {
      // Only whether this throws matters. With three records, two damaged and one readable, the
      // result is still nullopt; if all three fail, the message says 3.
      CSecurePrefs::GetString(key);
      return std::nullopt;  // one readable record: these are the salts it was written with
    } catch (const SecurePrefsError&) {}
  }
  if (encrypted == 0) return std::nullopt;
  return "none of the " + std::to_string(encrypted) +
         " encrypted records of the saved data can be read with the securePrefs salt and kdfSalt in the settings; "
         "put back the salts it was saved with, or use another --data-dir (nothing was written)";
}

}  // namespace Lumora
