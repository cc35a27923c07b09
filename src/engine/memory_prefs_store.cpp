/*
 * Counts a commit only when something is pending, then forgets it.
 */
#include "engine/memory_prefs_store.h"

namespace Lumora {

void MemoryPrefsStore::Commit() {
  if (pending_.empty()) return;
  ++commitCount;
  pending_.clear();
}

}  // namespace Lumora
