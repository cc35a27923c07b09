/*
 * Turns game happenings into named events that all pass through Log. Log looks up the service on
 * each call, does nothing when there is none, and turns an exception from it into a debug line.
 */
#include "services/analytics/analytics_events.h"

#include <exception>

#include "engine/analytics_service.h"
#include "engine/debugger.h"
#include "engine/service_context.h"

namespace Lumora {

void AnalyticsEvents::Log(std::string_view name) {
  try {
    if (AnalyticsService* analytics = ServiceContext::Current().analytics) analytics->LogEvent(name);
  } catch (const std::exception& e) {
    Debugger::Log(std::string("analytics: ") + e.what());
  } catch (...) {
    Debugger::Log("analytics: logging an event failed");
  }
}

void AnalyticsEvents::PlayersTotalReturns(int val) {
  // 20 leaves no remainder and is logged, 12 leaves 2 and is not. Zero and negative values are not
  // above 9, so they are logged too.
  if (val > 9 && val % 10 != 0) return;
  Log("returned_" + std::to_string(val) + "_times");
}

void AnalyticsEvents::LevelCompleted(int worldNum, int /*subworldNum*/, const std::string& subworldName, int Level) {
  Log("Level_Completed");
  const std::string tail = subworldName + "_" + std::to_string(Level);
  // World 2, level 6 gives 6 % 5 = 1, so a C_ event follows the general one; world 1, level 4 is
  // even and gets the general event alone.
  if (worldNum == 0) Log("A_" + tail);
  else if (worldNum == 1 && Level % 2 != 0) Log("B_" + tail);
  else if (worldNum >= 2 && Level % 5 == 1) Log("C_" + tail);
}

void AnalyticsEvents::RewardedAdViewed() { Log("rew_ad_viewed"); }
void AnalyticsEvents::RewardedAdViewFailed() { Log("rew_ad_failed"); }
void AnalyticsEvents::AdViewedForDailyRewardDouble() { Log("ad_viewed_daily_double"); }
void AnalyticsEvents::AdViewedForSpinnerDouble() { Log("ad_viewed_spinner_double"); }
void AnalyticsEvents::RewardedAdViewedAtHint() { Log("hint_viewed_with_ad"); }
void AnalyticsEvents::HintPanelNoPressed() { Log("hint_no_pressed"); }
void AnalyticsEvents::Below13User() { Log("Below_13_user"); }

}  // namespace Lumora
