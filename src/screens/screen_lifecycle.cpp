#include "screens/screen_lifecycle.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"

namespace Lumora::ScreenLifecycle {

void OnControllerCreated() { CSecurePrefs::useRijndael(true); }

// In the background: the frame that starts a screen does not wait for the disk. A screen
// starting is a quiet moment (a win's writes are in): the save is kept as the last good copy.
void OnScreenStarted() {
  PrefsStore& store = ServiceContext::Current().Prefs();
  store.SaveInBackground();
  store.KeepGoodCopy();
}

// Leaving (or quitting) is the last quiet moment of a run: the copy then holds its last writes.
void OnAppPaused(bool paused) {
  if (!paused) return;
  ServiceContext::Current().Prefs().Save();
  ServiceContext::Current().Prefs().KeepGoodCopy();
}

}  // namespace Lumora::ScreenLifecycle
