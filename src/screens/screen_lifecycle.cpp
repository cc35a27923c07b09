#include "screens/screen_lifecycle.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"

namespace Lumora::ScreenLifecycle {

void OnControllerCreated() { CSecurePrefs::useRijndael(true); }

// In the background: the frame that starts a screen does not wait for the disk.
void OnScreenStarted() { ServiceContext::Current().Prefs().SaveInBackground(); }

void OnAppPaused(bool paused) {
  if (paused) ServiceContext::Current().Prefs().Save();
}

}  // namespace Lumora::ScreenLifecycle
