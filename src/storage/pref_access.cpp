/*
 * Routes each typed read and write to the store named by the key's catalogue entry. Encrypted
 * entries are read through the GuardedGet functions and written through CSecurePrefs; plain ones
 * go to the current service context's PrefsStore. Doubles, string arrays and int lists have one
 * fixed route each and do not look at key.store.
 */
#include "storage/pref_access.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"
#include "storage/cutils_lists.h"
#include "storage/guarded_pref_read.h"
#include "storage/string_array_prefs.h"

namespace Lumora {
namespace {
PrefsStore& Plain() { return ServiceContext::Current().Prefs(); }
// PlainDouble counts as not encrypted here, so DeletePref removes such a key from the plain store.
bool IsEncrypted(PrefStoreKind store) { return store == PrefStoreKind::Encrypted; }
}  // namespace

void DeletePref(PrefStoreKind store, std::string_view name) {
  // Encrypted values are stored under their hashed names.
  if (IsEncrypted(store)) CSecurePrefs::DeleteKey(name);
  else Plain().DeleteKey(name);
}

int ReadPref(const PrefKey<int>& key, std::string_view name) {
  return IsEncrypted(key.store) ? GuardedGetInt(name, key.defaultValue) : Plain().GetInt(name, key.defaultValue);
}
bool ReadPref(const PrefKey<bool>& key, std::string_view name) {
  if (IsEncrypted(key.store)) return GuardedGetBool(name, key.defaultValue);
  // The plain store keeps a bool as an int, and only 1 reads as true. HasKey comes first so that
  // an absent key gives its default: music-like switches that default to true would otherwise
  // depend on what a missing int reads as.
  return Plain().HasKey(name) ? Plain().GetInt(name) == 1 : key.defaultValue;
}
float ReadPref(const PrefKey<float>& key, std::string_view name) {
  return IsEncrypted(key.store) ? GuardedGetFloat(name, key.defaultValue) : Plain().GetFloat(name, key.defaultValue);
}
// No store test: the catalogue's double key is PlainDouble, and SetDouble is the matching writer.
double ReadPref(const PrefKey<double>& key, std::string_view name) { return GuardedGetDouble(name, key.defaultValue); }
std::string ReadPref(const PrefKey<std::string_view>& key, std::string_view name) {
  return IsEncrypted(key.store) ? GuardedGetString(name, key.defaultValue) : Plain().GetString(name, key.defaultValue);
}
std::vector<std::string> ReadPref(const PrefKey<StringArrayValue>&, std::string_view name) {
  return GetStringArray(name);
}
// The list is kept as one plain string; BuildStringFromCollection in the matching WritePref makes
// the text parsed here.
std::vector<int> ReadPref(const PrefKey<IntListValue>&, std::string_view name) {
  return CUtils::BuildIntListFromString(Plain().GetString(name));
}

void WritePref(const PrefKey<int>& key, std::string_view name, int value) {
  if (IsEncrypted(key.store)) CSecurePrefs::SetInt(name, value);
  else Plain().SetInt(name, value);
}
void WritePref(const PrefKey<bool>& key, std::string_view name, bool value) {
  // Written as 1 or 0 to match the comparison with 1 in ReadPref.
  if (IsEncrypted(key.store)) CSecurePrefs::SetBool(name, value);
  else Plain().SetInt(name, value ? 1 : 0);
}
void WritePref(const PrefKey<float>& key, std::string_view name, float value) {
  if (IsEncrypted(key.store)) CSecurePrefs::SetFloat(name, value);
  else Plain().SetFloat(name, value);
}
void WritePref(const PrefKey<double>&, std::string_view name, double value) { CSecurePrefs::SetDouble(name, value); }
void WritePref(const PrefKey<std::string_view>& key, std::string_view name, std::string_view value) {
  if (IsEncrypted(key.store)) CSecurePrefs::SetString(name, value);
  else Plain().SetString(name, value);
}
// The one write that reports failure, so callers storing an array should look at the result.
bool WritePref(const PrefKey<StringArrayValue>&, std::string_view name, const std::vector<std::string>& value) {
  return SetStringArray(name, value);
}
void WritePref(const PrefKey<IntListValue>&, std::string_view name, const std::vector<int>& value) {
  Plain().SetString(name, CUtils::BuildStringFromCollection(value));
}

}  // namespace Lumora
