#include "engine/memory_prefs_store.h"

#include "engine/typed_prefs_lookup.h"

namespace Lumora {

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return LookupTyped(values_, key, std::string(defaultValue));
}
void MemoryPrefsStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}
void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}
bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemoryPrefsStore::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void MemoryPrefsStore::DeleteAll() { values_.clear(); }
void MemoryPrefsStore::Save() { ++saveCount; }
std::map<std::string, PrefsValue> MemoryPrefsStore::Entries() const { return {values_.begin(), values_.end()}; }

}  // namespace Lumora
