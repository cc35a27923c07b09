#include "engine/service_context.h"

#include "engine/debugger.h"
#include "engine/memory_prefs_store.h"

namespace Lumora {
namespace {
ServiceContext emptyContext;
ServiceContext* installed = &emptyContext;

PrefsStore& MemoryFallback() {
  // Nothing persists in this case; say so once rather than failing every read.
  static MemoryPrefsStore* store = [] {
    Debugger::Log("No preference store opened; keeping preferences in memory only");
    return new MemoryPrefsStore();  // lives to the end of the process, like a real store
  }();
  return *store;
}
}  // namespace

PrefsStore& ServiceContext::Prefs() const { return prefs ? *prefs : MemoryFallback(); }

ServiceContext& ServiceContext::Current() { return *installed; }

ServiceContext* ServiceContext::Install(ServiceContext* context) {
  ServiceContext* previous = installed == &emptyContext ? nullptr : installed;
  installed = context ? context : &emptyContext;
  return previous;
}

}  // namespace Lumora
