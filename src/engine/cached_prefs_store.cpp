/*
 * Funnels every write and delete through Put, which updates the values that reads use, notes the
 * key as pending and commits unless a batch is open.
 */
#include "engine/cached_prefs_store.h"

#include <utility>
#include <vector>

#include "engine/typed_prefs_lookup.h"

namespace Lumora {

int CachedPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
float CachedPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
std::string CachedPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return LookupTyped(values_, key, std::string(defaultValue));
}

void CachedPrefsStore::DeleteAll() {
  // Keys are copied first because Put erases from values_, which would invalidate a loop over it.
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  BeginBatch();
  for (const std::string& key : keys) Put(key, std::nullopt);
  EndBatch();
}

void CachedPrefsStore::EndBatch() {
  // An unmatched call is ignored; at depth 2 the first call only lowers the count.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  BatchEnded();
}

void CachedPrefsStore::Put(std::string_view key, std::optional<PrefsValue> value) {
  std::string name(key);  // the key may be a view of a stored one that this erases
  if (value) values_.insert_or_assign(name, *value);
  else values_.erase(name);
  // The latest write to a key wins: a set followed by a delete leaves only nullopt.
  pending_.insert_or_assign(std::move(name), std::move(value));
  if (batchDepth_ == 0) Commit();
}

void CachedPrefsStore::SetProblem(std::string problem) {
  if (problem == problem_) return;
  problem_ = std::move(problem);
  WriteProblemChanged().Raise(problem_);
}

}  // namespace Lumora
