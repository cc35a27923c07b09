#pragma once
// The preference store of the browser build, over an origin's string storage (localStorage):
// one entry per key, its type in the first byte. Every write is stored before it returns; a
// batch is first written whole as one journal entry, then applied, then the journal removed,
// so a tab closed half-way is rolled forward on the next open: all of a batch or none of it.
// Reads come from a copy in memory (the one-tab lock makes this tab the only writer). A
// write storage refuses (quota used up) is kept in memory and retried on every later write.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs_store.h"
#include "platform/web/string_storage.h"

namespace Lumora {

struct WebPrefsStoreConst {
  static constexpr const char* kPrefix = "lumora/prefs/";
  static constexpr const char* kJournal = "lumora/journal";
  static constexpr const char* kFullProblem = "Progress cannot be saved: the browser's storage for this site is full";
};

class WebPrefsStore : public PrefsStore {
 public:
  explicit WebPrefsStore(StringStorage& storage);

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
  void BeginBatch() override;
  void EndBatch() override;
  std::string WriteProblem() const override { return problem_; }
  std::string OpenReport() const override { return openReport_; }

  std::size_t PendingCount() const { return pending_.size(); }

  // The stored form of a value and back (nullopt for an entry of no known type).
  static std::string Encode(const PrefsValue& value);
  static std::optional<PrefsValue> Decode(const std::string& text);

 private:
  void Put(std::string_view key, std::optional<PrefsValue> value);
  void Commit();
  bool Apply(const std::string& key, const std::optional<PrefsValue>& value);
  void SetProblem(std::string problem);

  StringStorage& storage_;
  std::map<std::string, PrefsValue, std::less<>> values_;
  std::set<std::string, std::less<>> pending_;  // keys whose stored entry is out of date
  int batchDepth_ = 0;
  bool journalLeft_ = false;  // a journal entry is in storage
  std::string problem_, openReport_;
};

}  // namespace Lumora
