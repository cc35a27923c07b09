#include "screens/level_clock_keeper.h"

#include "ui/timer_manager.h"

namespace Lumora {

void LevelClockKeeper::Start() {
  slot_ = PuzzleSlot::Current();
  written_ = slot_.SecondsPlayed();
  if (timer) timer->ResumeFrom(written_);
}

void LevelClockKeeper::Save(float) {
  // A won level has forgotten its rows and its time, and its slot is no longer kept (the game
  // has moved on to the next level, the day is solved): its clock is not written back.
  if (!timer || !slot_.KeepsProgress()) return;
  const int seconds = timer->ElapsedSeconds();
  if (seconds == written_) return;
  slot_.SetSecondsPlayed(seconds);
  written_ = seconds;
}

}  // namespace Lumora
