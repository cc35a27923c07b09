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
  GameObject* bonusBanner = nullptr;  // says a bonus word counted (or had already)

  static constexpr const char* kBonusState = "BonusWord";
  static constexpr const char* kNewBonusText = "Bonus word!";
  static constexpr const char* kKnownBonusText = "Bonus word, found before";
  static constexpr float kBannerTextMargin = 44;
  static constexpr float kNoticeMargin = 16;  // between the lowest row and a notice's centre band

  // After the last word: the panel waits for the last row to fly in; the win sound follows.
  static constexpr float kPanelDelay = 0.9f;
  static constexpr float kWinSoundDelay = 1.f;

  void OnComplete() override;
  // Next on the win card: on to the level after (or the journey's end).
  void GoOnFromWin();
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
  void ShowBonusNotice(bool isNew);
  void Leave();
  void PlaceBoardNotices();
  bool completed_ = false;
  bool leaving_ = false;
  bool loaded_ = false;
};

}  // namespace Lumora
