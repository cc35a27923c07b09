#pragma once
// Typed reads and writes of catalogue keys through the store each key belongs to.
// `name` is the concrete key (the composed text for composed keys). Encrypted reads are
// guarded: an unreadable entry reads as the key's default and stays in place.
#include <string>
#include <string_view>
#include <vector>

#include "storage/pref_catalog.h"

namespace Lumora {

int ReadPref(const PrefKey<int>& key, std::string_view name);
bool ReadPref(const PrefKey<bool>& key, std::string_view name);
float ReadPref(const PrefKey<float>& key, std::string_view name);
double ReadPref(const PrefKey<double>& key, std::string_view name);
std::string ReadPref(const PrefKey<std::string_view>& key, std::string_view name);
std::vector<std::string> ReadPref(const PrefKey<StringArrayValue>& key, std::string_view name);
std::vector<int> ReadPref(const PrefKey<IntListValue>& key, std::string_view name);

void WritePref(const PrefKey<int>& key, std::string_view name, int value);
void WritePref(const PrefKey<bool>& key, std::string_view name, bool value);
void WritePref(const PrefKey<float>& key, std::string_view name, float value);
void WritePref(const PrefKey<double>& key, std::string_view name, double value);
void WritePref(const PrefKey<std::string_view>& key, std::string_view name, std::string_view value);
// False (with its log line) when the array cannot be stored.
bool WritePref(const PrefKey<StringArrayValue>& key, std::string_view name, const std::vector<std::string>& value);
void WritePref(const PrefKey<IntListValue>& key, std::string_view name, const std::vector<int>& value);

// Removes a stored value from the store its key belongs to.
void DeletePref(PrefStoreKind store, std::string_view name);
template <class T>
void DeletePref(const PrefKey<T>& key, std::string_view name) {
  DeletePref(key.store, name);
}

// Fixed keys: the key's own name.
template <class T>
auto ReadPref(const PrefKey<T>& key) {
  return ReadPref(key, key.prefix);
}
template <class T, class V>
auto WritePref(const PrefKey<T>& key, const V& value) {
  return WritePref(key, key.prefix, value);
}

}  // namespace Lumora
