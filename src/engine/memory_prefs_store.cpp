#include "engine/memory_prefs_store.h"

#include <string>
#include <vector>

namespace Lumora {

void MemoryPrefsStore::DeleteAll() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  BeginBatch();  // one commit, as a disk store makes it
  for (const std::string& key : keys) DeleteKey(key);
  EndBatch();
}

void MemoryPrefsStore::Commit() {
  if (pending_.empty()) return;
  ++commitCount;
  pending_.clear();
}

}  // namespace Lumora
