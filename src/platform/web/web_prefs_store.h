#pragma once
// The preference store of the browser build, over an origin's string storage (localStorage):
// one entry per key, its type in the first byte. Every write is stored before it returns; a
// batch is first written whole as one journal entry, then applied, then the journal removed,
// so a tab closed half-way is rolled forward on the next open: all of a batch or none of it.
// Reads come from a copy in memory (the one-tab lock makes this tab the only writer). A
// write storage refuses (quota used up) is kept in memory and retried on every later write.
#include <optional>
#include <string>

#include "engine/cached_prefs_store.h"
#include "platform/web/string_storage.h"

namespace Lumora {

struct WebPrefsStoreConst {
  static constexpr const char* kPrefix = "lumora/prefs/";
  static constexpr const char* kJournal = "lumora/journal";
  static constexpr const char* kFullProblem = "Progress cannot be saved: the browser's storage for this site is full";
};

class WebPrefsStore : public CachedPrefsStore {
 public:
  explicit WebPrefsStore(StringStorage& storage);

  void Save() override;
  std::string OpenReport() const override { return openReport_; }

  std::size_t PendingCount() const { return pending_.size(); }

  // The stored form of a value and back (nullopt for an entry of no known type).
  static std::string Encode(const PrefsValue& value);
  static std::optional<PrefsValue> Decode(const std::string& text);

 private:
  void Commit() override;
  bool Apply(const std::string& key, const std::optional<PrefsValue>& value);

  StringStorage& storage_;
  bool journalLeft_ = false;  // a journal entry is in storage
  std::string openReport_;
};

}  // namespace Lumora
