#include "screens/screen_lifecycle.h"

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "services/analytics_events.h"
#include "services/gtil.h"
#include "services/in_app_review_manager.h"
#include "storage/csecure_prefs.h"

namespace Lumora::ScreenLifecycle {

void OnControllerCreated() { CSecurePrefs::useRijndael(true); }

namespace {
bool launchReported = false;
}  // namespace

void OnScreenStarted() {
  ServiceContext::Current().Prefs().Save();
  // The first screen of a run reports the launch; each screen start refreshes the report id.
  // (The screen fader takes these over when there is one.)
  if (!launchReported) {
    launchReported = true;
    const InAppReviewManager* review = InAppReviewManager::GetInstance();
    if (review && review->_totalgamesPlayed > 0) AnalyticsEvents::PlayersTotalReturns(review->_totalgamesPlayed);
  }
  GTil::Init(nullptr);
}

void OnAppPaused(bool paused) {
  if (paused) ServiceContext::Current().Prefs().Save();
}

}  // namespace Lumora::ScreenLifecycle
