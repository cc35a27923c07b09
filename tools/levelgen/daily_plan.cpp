/*
 * Supplies the daily catalogue's dates, names and difficulty positions.
 */
#include "tools/levelgen/daily_plan.h"

namespace Lumora::LevelGen {

namespace {
// City 3 * 5 + 0 = 15 counting from 0. The level here is unused; the day supplies it.
constexpr LevelPosition kMidJourneyCity{3, 0, 0};
}  // namespace

DailyCatalogue ShippedDailyCatalogue() {
  DailyCatalogue catalogue;
  catalogue.firstDate = kDailyFirstDate;
  catalogue.days = kDailyDays;
  return catalogue;
}

LevelPosition DailyCurvePosition(int day) {
  const int levels = ShippedLevelCount(kMidJourneyCity.world, kMidJourneyCity.subWorld);
  // Wraps round the city's levels: day 0 and day `levels` both use level 0.
  return {kMidJourneyCity.world, kMidJourneyCity.subWorld, day % levels};
}

std::string DailyName(const DailyCatalogue& catalogue, int day) {
  return std::string(DailyCatalogue::kFolderInContent) + "/" +
         CivilDate::FromDayNumber(catalogue.FirstDay() + day).IsoText();
}

}  // namespace Lumora::LevelGen
