#pragma once
// The hint balloon's clock, one per game screen: after a while without a found word a
// balloon drifts across the board, when a notice earned one (PushNotificationDrevak::
// ShowBaloon) or otherwise on every few levels played; catching it reveals a letter. Every
// found word restarts the clock.
#include "engine/component.h"

namespace Lumora {

class GameObject;
class HintBalloon;

class FlyingGiftManager : public Component {
 public:
  static inline FlyingGiftManager* instance = nullptr;

  // Restarts the clock of the screen's manager (the board calls this on every found word).
  static void ResetFlyingGiftTimer();
  // Seconds of game time since the last reset (or since the screen started).
  double SecondsSinceReset() const;

  // Whether this level may have a balloon at all: one a notice earned, or every few levels.
  static bool LevelEarnsBalloon();
  HintBalloon* Balloon() const { return balloon_; }
  // Balloons launched on this screen so far.
  int Launched() const { return launched_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Launch();
  double lastReset_ = 0;
  bool earns_ = false;
  HintBalloon* balloon_ = nullptr;
  int launched_ = 0;
};

}  // namespace Lumora
