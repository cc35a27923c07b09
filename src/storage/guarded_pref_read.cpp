/*
 * Gives each preference type a getter that survives an unreadable entry. Each wraps its
 * CSecurePrefs read in a lambda, because ReadPrefOrDefault may have to run it a second time after
 * putting back the good copy.
 */
#include "storage/guarded_pref_read.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"

namespace Lumora {

bool RestorePrefFromGoodCopy(std::string_view key) {
  return ServiceContext::Current().Prefs().RestoreFromGoodCopy(CSecurePrefs::hashedKey(key));
}

int GuardedGetInt(std::string_view key, int defaultValue) {
  // The default is passed twice: the inner one answers for an absent key, the outer one for an
  // entry that stays unreadable.
  return ReadPrefOrDefault(key, defaultValue, [&] { return CSecurePrefs::GetInt(key, defaultValue); });
}
bool GuardedGetBool(std::string_view key, bool defaultValue) {
  return ReadPrefOrDefault(key, defaultValue, [&] { return CSecurePrefs::GetBool(key, defaultValue); });
}
std::int64_t GuardedGetLong(std::string_view key, std::int64_t defaultValue) {
  return ReadPrefOrDefault(key, defaultValue, [&] { return CSecurePrefs::GetLong(key, defaultValue); });
}
float GuardedGetFloat(std::string_view key, float defaultValue) {
  return ReadPrefOrDefault(key, defaultValue, [&] { return CSecurePrefs::GetFloat(key, defaultValue); });
}
std::string GuardedGetString(std::string_view key, std::string_view defaultValue) {
  // The default is copied to a std::string because its type becomes the return type; a string_view
  // would point into the temporary string the read returned.
  return ReadPrefOrDefault(key, std::string(defaultValue), [&] { return CSecurePrefs::GetString(key, defaultValue); });
}
double GuardedGetDouble(std::string_view key, double defaultValue) {
  return ReadPrefOrDefault(key, defaultValue, [&] { return CSecurePrefs::GetDouble(key, defaultValue); });
}

}  // namespace Lumora
