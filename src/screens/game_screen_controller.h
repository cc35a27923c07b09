#pragma once
// Runs one visit of the game screen: loads the current level into the wheel and the
// board, answers the back key (the pause menu), and on completion stops the board's input,
// advances the position and shows the Win dialog.
#include <string>

#include "board/main_controller.h"
#include "engine/action.h"

namespace Lumora {

struct CompletedLevel;

class DialogController;
class GameObject;
class LineDrawer;
class Pan;
class WordRegion;

class GameScreenController : public MainController {
 public:
  Pan* pan = nullptr;
  WordRegion* board = nullptr;
  LineDrawer* lineDrawer = nullptr;  // the swipe and the keyboard; stopped once the level is won
  DialogController* dialogs = nullptr;
  GameObject* missingLevelNotice = nullptr;

  // After the last word: the Win dialog waits for the last row to fly in; the win sound follows.
  static constexpr float kPanelDelay = 0.9f;
  static constexpr float kWinSoundDelay = 1.f;

  void OnComplete() override;
  // The back key with no dialog up: the pause menu, or, once the level is won, out.
  void OnBackKey();
  bool IsComplete() const { return completed_; }
  bool LevelLoaded() const { return loaded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowMissingLevel();
  void ShowWin(const std::string& finished, const CompletedLevel& completed);
  bool completed_ = false;
  bool loaded_ = false;
  Action<>::Token tutorialHook_ = 0;  // our subscription to the first how-to-play close
};

}  // namespace Lumora
