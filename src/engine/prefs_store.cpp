#include "engine/prefs_store.h"

#include "engine/debugger.h"
#include "engine/memory_prefs_store.h"

namespace Lumora {
namespace {
std::shared_ptr<PrefsStore>& Installed() {
  static std::shared_ptr<PrefsStore> store;
  return store;
}
}  // namespace

PrefsStore& PrefsStore::Current() {
  std::shared_ptr<PrefsStore>& store = Installed();
  if (!store) {
    // Nothing persists in this case; say so once rather than failing every read.
    Debugger::Log("No preference store opened; keeping preferences in memory only");
    store = std::make_shared<MemoryPrefsStore>();
  }
  return *store;
}

Action<const std::string&>& PrefsStore::WriteProblemChanged() {
  static Action<const std::string&> event;
  return event;
}

std::shared_ptr<PrefsStore> PrefsStore::SetCurrent(std::shared_ptr<PrefsStore> store) {
  std::shared_ptr<PrefsStore> previous = std::move(Installed());
  Installed() = std::move(store);
  return previous;
}

}  // namespace Lumora
