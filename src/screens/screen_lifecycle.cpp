#include "screens/screen_lifecycle.h"

#include "engine/prefs_store.h"
#include "storage/csecure_prefs.h"

namespace Lumora::ScreenLifecycle {

void OnControllerCreated() { CSecurePrefs::useRijndael(true); }

void OnScreenStarted() { PrefsStore::Current().Save(); }

void OnAppPaused(bool paused) {
  if (paused) PrefsStore::Current().Save();
}

}  // namespace Lumora::ScreenLifecycle
