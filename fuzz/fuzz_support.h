#pragma once
// What the harnesses share: a memory store installed as the run's store, and a check that
// stops the run (a finding) when a property the code promises does not hold.
#include <cstdio>
#include <cstdlib>

#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"

namespace Lumora::Fuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

// The store the harness reads and writes through, fresh for each input.
struct MemoryServices {
  MemoryPrefsStore store;
  ServiceContext context;
  ServiceContext::Scope scope{Install()};

 private:
  ServiceContext& Install() {
    context.prefs = &store;
    return context;
  }
};

}  // namespace Lumora::Fuzz
