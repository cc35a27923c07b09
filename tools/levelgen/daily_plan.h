#pragma once
// The daily puzzles the generator makes after the journey's levels: one a calendar day for
// two years from the release date, each as hard as a level of a mid-journey city (the
// levels of Sao Paulo, the 16th of 30 cities, in turn), drawn from the same words by the
// same rules and never on a wheel any other level or day has used.
#include "content/daily_catalogue.h"
#include "tools/levelgen/level_catalogue.h"

namespace Lumora::LevelGen {

inline constexpr CivilDate kDailyFirstDate{2027, 1, 1};
// 2027 and the leap year 2028.
inline constexpr int kDailyDays = 731;

DailyCatalogue ShippedDailyCatalogue();
// The point of the difficulty curve the puzzle of the day'th day (0 = the first) is made at.
LevelPosition DailyCurvePosition(int day);
// "daily/2027-01-04" for messages.
std::string DailyName(const DailyCatalogue& catalogue, int day);

}  // namespace Lumora::LevelGen
