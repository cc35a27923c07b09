#pragma once
// Runs one visit of the game screen: loads the current level into the wheel and the
// board, answers the back key, and on completion shows the level-complete panel and
// advances the position.
#include "board/main_controller.h"

namespace Lumora {

class GameObject;
class Pan;
class WordRegion;

class GameScreenController : public MainController {
 public:
  Pan* pan = nullptr;
  WordRegion* board = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* missingLevelNotice = nullptr;

  // After the last word: the panel waits for the last row to fly in; the win sound follows.
  static constexpr float kPanelDelay = 0.9f;
  static constexpr float kWinSoundDelay = 1.f;

  void OnComplete() override;
  bool IsComplete() const { return completed_; }
  bool LevelLoaded() const { return loaded_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowMissingLevel();
  bool completed_ = false;
  bool loaded_ = false;
};

}  // namespace Lumora
