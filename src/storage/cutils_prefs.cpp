#include "storage/cutils_prefs.h"

#include <cmath>

#include "config/external_pages.h"
#include "engine/debugger.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "storage/pref_access.h"

namespace Lumora::CUtils {
namespace {
using namespace PrefCatalog;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMillisPerSecond = 1000.0;
}  // namespace

double GetCurrentTime() { return WallClock::Now(); }
double GetCurrentTimeInDays() { return GetCurrentTime() / kSecondsPerDay; }
double GetCurrentTimeInMills() { return GetCurrentTime() * kMillisPerSecond; }

void SetActionTime(std::string_view action) { SetActionTime(action, GetCurrentTime()); }
void SetActionTime(std::string_view action, double time) { WritePref(ActionTime, ActionTime.Key(action), time); }
double GetActionTime(std::string_view action) { return ReadPref(ActionTime, ActionTime.Key(action)); }

double GetActionDeltaTime(std::string_view action) {
  const double stored = GetActionTime(action);
  return stored == 0.0 ? 0.0 : GetCurrentTime() - stored;
}

bool IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
  // Time stamps live under the raw key in the plain store, whatever the key hashing.
  if (ServiceContext::Current().Prefs().HasKey(ActionTime.Key(action))) {
    // Whole seconds, fraction dropped. Kept in double: the stamp is editable plain text, and
    // "nan" or 1e300 would not fit an integer cast. A stamp that gives no number counts as
    // long ago, as an unreadable one does.
    const double elapsed = std::trunc(GetCurrentTime() - GetActionTime(action));
    return std::isnan(elapsed) || elapsed >= time;
  }
  if (availableFirstTime) return true;
  SetActionTime(action);
  return false;
}

int GetNumofEnterScene(std::string_view sceneName) { return ReadPref(NumofEnterScene, NumofEnterScene.Key(sceneName)); }
void SetNumofEnterScene(std::string_view sceneName, int value) {
  WritePref(NumofEnterScene, NumofEnterScene.Key(sceneName), value);
}
int IncreaseNumofEnterScene(std::string_view sceneName) {
  const int count = GetNumofEnterScene(sceneName) + 1;
  SetNumofEnterScene(sceneName, count);
  return count;
}

void SetRateGame() { WritePref(PrefCatalog::RateGame, true); }
bool IsGameRated() { return ReadPref(PrefCatalog::RateGame); }
void RateGame() {
  ExternalPages::OpenStorePage();
  SetRateGame();
}
void SetLikeFbPage(std::string_view id) { WritePref(LikePage, LikePage.Key(id), true); }

}  // namespace Lumora::CUtils
