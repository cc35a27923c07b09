#pragma once
// What every store of the game shares: reads come from a copy of the stored values kept in
// memory, and each write is noted there at once and handed on to Commit() (alone, or with the
// rest of its batch when the outermost batch ends). A store says only how it writes what is
// pending, and reports through SetProblem when it cannot; what it could not write stays
// pending and is offered again at the next commit.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs_store.h"

namespace Lumora {

class CachedPrefsStore : public PrefsStore {
 public:
  using Values = std::map<std::string, PrefsValue, std::less<>>;
  // Keys written since the last commit that worked, with what they now hold (nullopt: deleted).
  using Pending = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

  int GetInt(std::string_view key, int defaultValue = 0) const final;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const final;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const final;
  void SetInt(std::string_view key, int value) final { Put(key, PrefsValue(value)); }
  void SetFloat(std::string_view key, float value) final { Put(key, PrefsValue(value)); }
  void SetString(std::string_view key, std::string_view value) final { Put(key, PrefsValue(std::string(value))); }
  bool HasKey(std::string_view key) const final { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) final { Put(key, std::nullopt); }
  std::map<std::string, PrefsValue> Entries() const final { return {values_.begin(), values_.end()}; }
  // Every key deleted in one batch (one commit); a store with a cheaper way to empty itself says so.
  void DeleteAll() override;
  void BeginBatch() final { ++batchDepth_; }
  void EndBatch() final;
  std::string WriteProblem() const final { return problem_; }

 protected:
  // Writes what is pending (taking off what it wrote); runs after each write outside a batch
  // and when the outermost batch ends.
  virtual void Commit() = 0;
  // When the outermost batch ends: commits what it wrote (a store may do more then).
  virtual void BatchEnded() { Commit(); }
  // Notes a write (nullopt deletes) and commits it unless a batch is open.
  void Put(std::string_view key, std::optional<PrefsValue> value);
  bool InBatch() const { return batchDepth_ > 0; }
  // The line for the player while writing fails, "" once it works again; raises
  // WriteProblemChanged when it changes.
  void SetProblem(std::string problem);

  Values values_;
  Pending pending_;

 private:
  int batchDepth_ = 0;
  std::string problem_;
};

}  // namespace Lumora
