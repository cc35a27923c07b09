#pragma once
// The flying gift's clock: the gift appears only after a while without a found word,
// so every found word restarts the count.
namespace Lumora {

class FlyingGiftManager {
 public:
  // Restarts the count from the current game time.
  static void ResetFlyingGiftTimer();
  // Seconds of game time since the last reset (or since the game started).
  static double SecondsSinceReset();

 private:
  static double Now();
  static double lastResetTime_;
};

}  // namespace Lumora
