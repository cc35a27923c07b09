/*
 * Holds the one event all stores share, built on first use.
 */
#include "engine/prefs_store.h"

namespace Lumora {

Action<const std::string&>& PrefsStore::WriteProblemChanged() {
  static Action<const std::string&> event;
  return event;
}

}  // namespace Lumora
