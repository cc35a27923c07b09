#pragma once
// How hard each city is: wheel size, number of answers and how common the answers must be.
// The first city (Jakarta) starts with three or four letters; the last world asks for
// six or seven letters and at least ten answers.
#include "tools/levelgen/level_catalogue.h"

namespace Lumora::LevelGen {

struct DifficultyBand {
  int minLetters = 0;
  int maxLetters = 0;
  int minAnswers = 0;
  int maxAnswers = 0;
  int answerListSize = 0;  // answers come from the SCOWL lists up to this size
};

// Bonus words come from the SCOWL lists up to this size.
inline constexpr int kBonusListSize = 70;
// No answer or bonus word is shorter.
inline constexpr int kMinWordLength = 3;
// The largest wheel of any city.
inline constexpr int kMaxWheelLetters = 7;

DifficultyBand BandFor(int world, int subWorld);

}  // namespace Lumora::LevelGen
