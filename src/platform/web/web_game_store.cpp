// The browser's game store: the preferences in localStorage. The one-tab lock is taken by
// the page before the program starts (a second tab never gets this far).
#include <memory>

#include "platform/portable/game_prefs_store.h"
#include "platform/web/string_storage.h"
#include "platform/web/web_prefs_store.h"

namespace Lumora {

// localStorage is always there to read: nothing is ever refused.
std::optional<std::string> OpenGameStore(const Settings&, std::unique_ptr<PrefsStore>& store, UnopenedFile) {
  static LocalStorage storage;
  store = std::make_unique<WebPrefsStore>(storage);
  return std::nullopt;
}

}  // namespace Lumora
