#pragma once
// Keeps the level clock with the level's found rows: a kept level (the frontier, a daily puzzle
// not yet solved) entered again, or after a restart, goes on from the time already spent on it.
// A won level's clock is never written back.
#include "screens/periodic_save.h"
#include "storage/puzzle_slot.h"

namespace Lumora {

class TimerManager;

class LevelClockKeeper : public PeriodicSave {
 public:
  // Seconds of play between two writes while the screen stays: what a kill can lose at most.
  static constexpr float kWriteEverySeconds = 10;
  LevelClockKeeper() : PeriodicSave(kWriteEverySeconds) {}

  TimerManager* timer = nullptr;

 protected:
  void Start() override;
  void Save(float secondsSinceLast) override;

 private:
  PuzzleSlot slot_;
  int written_ = 0;
};

}  // namespace Lumora
