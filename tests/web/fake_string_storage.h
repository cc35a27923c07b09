#pragma once
// A string storage in memory that can refuse writes the way a full localStorage does.
#include <map>
#include <optional>
#include <string>

#include "platform/web/string_storage.h"

namespace Lumora {

class FakeStorage final : public StringStorage {
 public:
  std::map<std::string, std::string> entries;
  // Writes (sets and removals) that still succeed; nullopt: all of them.
  std::optional<int> writesLeft;

  std::map<std::string, std::string> LoadAll(const std::string& prefix) const override {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : entries)
      if (key.starts_with(prefix)) out[key] = value;
    return out;
  }
  bool Set(const std::string& key, const std::string& value) override {
    if (!Allowed()) return false;
    entries[key] = value;
    return true;
  }
  bool Remove(const std::string& key) override {
    if (!Allowed()) return false;
    entries.erase(key);
    return true;
  }

 private:
  bool Allowed() {
    if (!writesLeft) return true;
    if (*writesLeft == 0) return false;
    --*writesLeft;
    return true;
  }
};

}  // namespace Lumora
