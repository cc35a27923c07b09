#pragma once
// Counts the game time spent on the game screen into the record of play: whole seconds,
// written now and then, when the app goes to the background and when the screen goes.
#include "screens/periodic_save.h"

namespace Lumora {

class PlayTimeCounter : public PeriodicSave {
 public:
  // Seconds gathered before they are written even while the screen stays.
  static constexpr float kWriteEverySeconds = 60;
  PlayTimeCounter() : PeriodicSave(kWriteEverySeconds) {}

 protected:
  void Save(float secondsSinceLast) override;

 private:
  float unwritten_ = 0;
};

}  // namespace Lumora
