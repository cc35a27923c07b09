#pragma once
// Which dialog (the value is also its template's slot) and how a show request treats the
// dialog already on screen.
namespace Lumora {

enum class DialogType : int {
  PromoteQuit = 0,
  PromotePopup = 1,
  QuitGame = 2,
  Pause = 3,
  Settings = 4,
  YesNo = 5,
  Ok = 6,
  // 7 has no dialog in this game; its template slot is kept.
  InviteFriends = 8,
  HowtoPlay = 9,
  ExtraWord = 10,
  Win = 11,
  RewardedVideo = 12,
  RateGame = 13,
  Shop = 14,
  Statistics = 15,
  LevelWords = 16,  // a finished level's answers and bonus words
  // 17..20 have no dialog in this game; their slots are kept.
};
inline constexpr int kDialogTypeSlots = 21;

enum class DialogShow : int {
  DONT_SHOW_IF_OTHERS_SHOWING = 0,
  REPLACE_CURRENT = 1,
  STACK = 2,
  SHOW_PREVIOUS = 3,
  OVER_CURRENT = 4,
};

}  // namespace Lumora
