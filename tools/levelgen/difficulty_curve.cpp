/*
 * Turns a level's place in the journey into targets for letters, answers and word rank. Progress
 * moves linearly between first and last values, and the fractional targets are dithered into whole
 * numbers.
 */
#include "tools/levelgen/difficulty_curve.h"

#include <cmath>

namespace Lumora::LevelGen {

namespace {

constexpr double kFirstLetters = 3.4, kLastLetters = 7.4;
constexpr double kFirstAnswers = 3, kLastAnswers = 12;
constexpr double kFirstRankCap = 2500, kLastRankCap = kMostFrequentWords;

// The fractional parts of multiples of the golden ratio spread evenly over [0, 1) for any
// run of consecutive levels.
constexpr double kGoldenFraction = 0.6180339887498949;

double Between(double first, double last, double t) { return first + (last - first) * t; }

int Dithered(double value, int level) {
  // For a value of 3.4, levels 0, 1 and 2 get offsets of about 0.5, 0.118 and 0.736 and so 3, 3
  // and 4. Over a long run about 40% come out as 4.
  const double offset = std::fmod(0.5 + level * kGoldenFraction, 1.0);
  return static_cast<int>(std::floor(value + offset));
}

}  // namespace

double JourneyProgress(const LevelPosition& position) {
  const int cities = kShippedWorlds * kSubWorldsPerWorld;
  const int city = position.world * kSubWorldsPerWorld + position.subWorld;
  const int levels = ShippedLevelCount(position.world, position.subWorld);
  // Taking the middle of the level keeps progress strictly between 0 and 1; a city without levels
  // counts as half done.
  const double inCity = levels > 0 ? (position.level + 0.5) / levels : 0.5;
  return (city + inCity) / cities;
}

CurvePoint CurveAt(const LevelPosition& position) {
  const double t = JourneyProgress(position);
  return {Between(kFirstLetters, kLastLetters, t), Between(kFirstAnswers, kLastAnswers, t),
          static_cast<int>(Between(kFirstRankCap, kLastRankCap, t))};
}

int TargetLetters(const LevelPosition& position) { return Dithered(CurveAt(position).letters, position.level); }
int TargetAnswers(const LevelPosition& position) { return Dithered(CurveAt(position).answers, position.level); }

}  // namespace Lumora::LevelGen
