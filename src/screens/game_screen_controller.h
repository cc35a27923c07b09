#pragma once
// Runs one visit of the game screen: loads the current level (or the daily puzzle of the
// day chosen) into the wheel and the board, answers the back key (the pause menu), and on
// completion stops the board's input, advances the position and shows the Win dialog (a
// daily puzzle records its day instead and shows its own card).
#include <cstdint>

#include "board/level/main_controller.h"
#include "engine/action.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "storage/level_position.h"

namespace Lumora {

struct CompletedLevel;

class DialogController;
class GameObject;
class LineDrawer;
class Pan;
class WordRegion;
struct WinSummary;
struct LevelPlay;

class GameScreenController : public MainController {
 public:
  Pan* pan = nullptr;
  WordRegion* board = nullptr;
  LineDrawer* lineDrawer = nullptr;  // the swipe and the keyboard; stopped once the level is won
  DialogController* dialogs = nullptr;
  GameObject* missingLevelNotice = nullptr;
  static constexpr float kNoticeMargin = 16;  // between the lowest row and a notice's centre band

  // After the last word: the Win dialog waits for the last row to fly in; the win sound follows.
  static constexpr float kPanelDelay = 0.9f;
  static constexpr float kWinSoundDelay = 1.f;
  // How-to-play comes this long after the very first level opens, once in a player's life.
  static constexpr float kHowtoPlayDelay = 0.5f;
  // The next level's keys, then its file, are asked for this long apart after a level opens.
  static constexpr float kReadAheadDelay = 0.25f;

  void OnComplete() override;
  // The back key with no dialog up: the pause menu, or, once the level is won, out.
  void OnBackKey();
  bool IsComplete() const { return completed_; }
  bool LevelLoaded() const { return loaded_; }
  // The very first level of a new player, before how-to-play has been shown and closed.
  bool WaitsForHowtoPlay() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void LoadLevel();
  void LoadDaily(std::int64_t day);
  void ShowMissingLevel();
  void PlaceBoardNotices();
  void ShowWin(const WinSummary& summary, const CompletedLevel& completed);
  void ShowDailyWin(std::int64_t day, const DailyPuzzle::Win& win);
  // The time, hints and bonus words of the level just won.
  LevelPlay PlayOfThisLevel(bool frontier) const;
  void ShowHowtoPlayOnce();
  bool completed_ = false;
  bool loaded_ = false;
  int hintsAtLoad_ = 0;
  LevelPosition loadedAt_{-1, -1, -1};  // the level on the board (the current position moves on a win)
  Action<>::Token tutorialHook_ = 0;    // our subscription to the first how-to-play close
};

}  // namespace Lumora
