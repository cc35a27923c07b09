#pragma once
// A preference store held in memory: the test stand-in for the SQLite store.
#include "engine/prefs_store.h"

namespace Lumora {

class MemoryPrefsStore : public PrefsStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  std::map<std::string, PrefsValue> Entries() const override;

  // Times Save() was called, so tests can see that a flush was asked for.
  int saveCount = 0;

 private:
  std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace Lumora
