#include "screens/play_time_counter.h"

#include "storage/play_statistics.h"

namespace Lumora {

void PlayTimeCounter::Save(float secondsSinceLast) {
  unwritten_ += secondsSinceLast;
  const int whole = static_cast<int>(unwritten_);
  if (whole <= 0) return;
  PlayStatistics::AddSecondsPlayed(whole);
  unwritten_ -= static_cast<float>(whole);  // the fraction waits for the next second
}

}  // namespace Lumora
