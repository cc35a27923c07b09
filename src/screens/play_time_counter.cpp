#include "screens/play_time_counter.h"

#include "engine/engine.h"
#include "storage/play_statistics.h"

namespace Lumora {

void PlayTimeCounter::Update() {
  unwritten_ += engine().clock().deltaTime();
  if (unwritten_ >= kWriteEverySeconds) Write();
}

void PlayTimeCounter::OnApplicationPause(bool paused) {
  if (paused) Write();
}

void PlayTimeCounter::OnDestroy() { Write(); }

void PlayTimeCounter::Write() {
  const int whole = static_cast<int>(unwritten_);
  if (whole <= 0) return;
  PlayStatistics::AddSecondsPlayed(whole);
  unwritten_ -= static_cast<float>(whole);  // the fraction waits for the next second
}

}  // namespace Lumora
