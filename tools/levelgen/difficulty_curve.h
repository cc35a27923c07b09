#pragma once
// How hard each level is: one smooth curve over the whole journey (30 cities, level by
// level), not steps per world. Along it the wheel grows from three letters to seven, the
// answers from three to twelve, and the answers may come from ever rarer words: from the
// 2,500 most frequent spoken words at the start to the 10,000 most frequent at the end.
#include "tools/levelgen/level_catalogue.h"

namespace Lumora::LevelGen {

struct CurvePoint {
  double letters = 0;  // wheel letters the level should have
  double answers = 0;  // answers the level should have
  int rankCap = 0;     // answers come from the words ranked below this (0 = most frequent)
};

// Bonus words come from the SCOWL lists up to this size.
inline constexpr int kBonusListSize = 70;
// Answers come from the SCOWL lists up to this size, and only the most frequent of those.
inline constexpr int kAnswerListSize = 50;
// No answer or bonus word is shorter.
inline constexpr int kMinWordLength = 3;
// The largest wheel of any city.
inline constexpr int kMaxWheelLetters = 7;
// No answer is rarer than this, anywhere: the 10,000 most frequent spoken words.
inline constexpr int kMostFrequentWords = 10000;
// A level this far from its point of the curve is refused by the checker.
inline constexpr int kLetterTolerance = 1;
inline constexpr int kAnswerTolerance = 3;
// The rarest answer may be this many times the curve's rank cap (and never past the
// most frequent words).
inline constexpr double kRankCapSlack = 1.5;

// 0 at the first level of the first city, approaching 1 at the last of the last.
double JourneyProgress(const LevelPosition& position);
CurvePoint CurveAt(const LevelPosition& position);
// The whole number of letters and answers a level is built with: the curve's value rounded
// up or down so that, over the levels of a city, the mean follows the curve rather than
// climbing in whole steps.
int TargetLetters(const LevelPosition& position);
int TargetAnswers(const LevelPosition& position);

}  // namespace Lumora::LevelGen
