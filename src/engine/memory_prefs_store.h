#pragma once
// A preference store held in memory: the test stand-in for the SQLite store. Its commits
// write nothing; it counts them, so tests and benchmarks see what would reach a disk.
#include "engine/cached_prefs_store.h"

namespace Lumora {

class MemoryPrefsStore : public CachedPrefsStore {
 public:
  void Save() override { ++saveCount; }

  // Times Save() was called, so tests can see that a flush was asked for.
  int saveCount = 0;
  // Commits that wrote something: each write outside a batch, and each outermost batch that
  // wrote anything.
  long commitCount = 0;

 protected:
  void Commit() override;
};

}  // namespace Lumora
