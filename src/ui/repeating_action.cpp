/*
 * Compares a stored time with the clock once, at start, and raises the event when due.
 */
#include "ui/repeating_action.h"

#include <cmath>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_catalog.h"

namespace Lumora {

void RepeatingAction::Start() {
  using PrefCatalog::ActionTime;
  const double now = CUtils::GetCurrentTime();
  // Back-dates the first stamp: with a period of 60 and a delay of 10 it is now - 50, due in 10
  // seconds.
  if (!ServiceContext::Current().Prefs().HasKey(ActionTime.Key(actionName)))
    CUtils::SetActionTime(actionName, now - repeatRateSeconds + inTimeSeconds);
  if (std::trunc(now - CUtils::GetActionTime(actionName)) >= repeatRateSeconds) {
    CUtils::SetActionTime(actionName, now);
    onActionReached.Raise();
  }
}

}  // namespace Lumora
