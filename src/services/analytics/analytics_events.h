#pragma once
// The game's analytics events, one operation per event. Every call is guarded: whatever the
// analytics service does, an operation never fails and never stops the game.
#include <string>
#include <string_view>

namespace Lumora {

struct AnalyticsEvents {
  // "returned_<val>_times" for val up to 9 and for multiples of 10; nothing otherwise.
  static void PlayersTotalReturns(int val);
  // "Level_Completed", and for world 0 every level, world 1 odd levels and later worlds levels
  // 1, 6, 11, ... a second event "A_/B_/C_" + sub-world name + "_" + level.
  static void LevelCompleted(int worldNum, int subworldNum, const std::string& subworldName, int Level);
  static void RewardedAdViewed();
  static void RewardedAdViewFailed();
  static void AdViewedForDailyRewardDouble();
  static void AdViewedForSpinnerDouble();
  static void RewardedAdViewedAtHint();
  static void HintPanelNoPressed();
  static void Below13User();

 private:
  static void Log(std::string_view name);
};

}  // namespace Lumora
