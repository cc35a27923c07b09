#pragma once
// Counts the game time spent on the game screen into the record of play: whole seconds,
// written now and then, when the app goes to the background and when the screen goes.
#include "engine/component.h"

namespace Lumora {

class PlayTimeCounter : public Component {
 public:
  // Seconds gathered before they are written even while the screen stays.
  static constexpr float kWriteEverySeconds = 60;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Write();
  float unwritten_ = 0;
};

}  // namespace Lumora
