#pragma once
// Typed reads over a map of stored values, shared by the memory and SQLite stores:
// a key written as another type reads as the caller's default.
#include <map>
#include <string>
#include <string_view>

#include "engine/prefs_store.h"

namespace Lumora {

template <class T, class Map>
T LookupTyped(const Map& values, std::string_view key, T defaultValue) {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

}  // namespace Lumora
