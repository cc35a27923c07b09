#pragma once
// What the win card says about the level just won: a plain level, the end of a city (the
// next city is announced, with its world when that changes too), or the journey's end.
#include <string>

namespace Lumora {

// What the player did in the level just won.
struct LevelPlay {
  int seconds = 0;
  int hintsUsed = 0;
  int bonusWords = 0;
};

struct WinSummary {
  enum class Kind { Level, City, Journey };
  Kind kind = Kind::Level;
  std::string title;
  std::string detail;  // what was finished
  // Where the journey goes now: a heading ("UP NEXT", "NEXT STOP", "NEW WORLD"), the place in
  // large type and a line under it.
  std::string nextHeading;
  std::string nextPlace;
  std::string nextLine;
  std::string button;
  float cityProgress = 0;  // share of the city's levels up to this one, 0..1
  // The level itself: how long it took, hints and bonus words, and the stars they earned.
  std::string time;
  int hintsUsed = 0;
  int bonusWords = 0;
  int stars = 0;
};

// For the level (world, subWorld, level) just won.
WinSummary SummariseWin(int world, int subWorld, int level, const LevelPlay& play);
// "1:05" for 65 seconds, "12:00" for 720.
std::string PlayTimeText(int seconds);

}  // namespace Lumora
