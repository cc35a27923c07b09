#pragma once
// Typed accessors for the game's progress records: the unlocked frontier (cached in
// GameState), level progress, wheel order, bonus words and counters, hints, notifications.
#include <string>
#include <vector>

namespace Lumora {

struct Prefs {
  static int UnlockedWorld();
  static void SetUnlockedWorld(int value);
  static int UnlockedSubWorld();
  static void SetUnlockedSubWorld(int value);
  static int UnlockedLevel();
  static void SetUnlockedLevel(int value);
  // The level in play is the frontier level.
  static bool IsLastLevel();

  // levelProgress: the found state of the level in play.
  static std::vector<std::string> GetLevelProgress();
  static bool SetLevelProgress(const std::vector<std::string>& progress);
  static void ClearLevelProgress();

  static std::vector<int> GetPanWordIndexes(int world, int subWorld, int level);
  static void SetPanWordIndexes(int world, int subWorld, int level, const std::vector<int>& indexes);
  static std::vector<std::string> GetExtraWords(int world, int subWorld, int level);
  static bool SetExtraWords(int world, int subWorld, int level, const std::vector<std::string>& extraWords);

  static int ExtraProgress();
  static void SetExtraProgress(int value);
  static int ExtraTarget();
  static void SetExtraTarget(int value);
  static int TotalExtraAdded();
  static void SetTotalExtraAdded(int value);

  static int GetNumHint(int world, int subWorld, int level);
  static void AddToNumHint(int world, int subWorld, int level);

  static bool IsNoti1Enabled();
  static void SetNoti1Enabled(bool enabled);
  static bool IsNoti2Enabled();
  static void SetNoti2Enabled(bool enabled);
  static int Noti3Ruby();
  static void SetNoti3Ruby(int value);
  static int Noti4Ruby();
  static void SetNoti4Ruby(int value);
  static int Noti5Ruby();
  static void SetNoti5Ruby(int value);
  static int Noti6Ruby();
  static void SetNoti6Ruby(int value);
  static int Noti7Ruby();
  static void SetNoti7Ruby(int value);
};

}  // namespace Lumora
