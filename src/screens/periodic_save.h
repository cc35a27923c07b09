#pragma once
// A screen component that keeps something of the play written: every so many seconds of game
// time while the screen stays, when the app goes to the background or quits, and when the
// screen goes. Save hears the game time since its last call.
#include "engine/component.h"

namespace Lumora {

class PeriodicSave : public Component {
 public:
  explicit PeriodicSave(float everySeconds) : everySeconds_(everySeconds) {}

 protected:
  virtual void Save(float secondsSinceLast) = 0;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void SaveNow();
  float everySeconds_;
  float sinceLast_ = 0;
};

}  // namespace Lumora
