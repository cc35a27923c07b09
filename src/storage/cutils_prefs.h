#pragma once
// Preference helpers: action time stamps and cool-downs, scene-visit counts, and the
// rate-game and like-page flags.
#include <string>
#include <string_view>

namespace Lumora::CUtils {

// Seconds from 1970-01-01 00:00:00 to the local date and time (no time-zone conversion).
double GetCurrentTime();
double GetCurrentTimeInDays();
double GetCurrentTimeInMills();

void SetActionTime(std::string_view action);
void SetActionTime(std::string_view action, double time);
// 0 when never recorded.
double GetActionTime(std::string_view action);
// 0 when never recorded, else the seconds since.
double GetActionDeltaTime(std::string_view action);
// Recorded before: whether `time` whole seconds have passed since. Never recorded: true
// when availableFirstTime, otherwise records now and says false.
bool IsActionAvailable(std::string_view action, int time, bool availableFirstTime);

int GetNumofEnterScene(std::string_view sceneName);
void SetNumofEnterScene(std::string_view sceneName, int value);
// Stores and returns the count + 1.
int IncreaseNumofEnterScene(std::string_view sceneName);

void SetRateGame();
bool IsGameRated();
// Opens the game's store page (when one is configured) and counts the game as rated.
void RateGame();
void SetLikeFbPage(std::string_view id);

}  // namespace Lumora::CUtils
