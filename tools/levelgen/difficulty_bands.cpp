#include "tools/levelgen/difficulty_bands.h"


namespace Lumora::LevelGen {

namespace {

// Common words early on: the lists up to size 20 for the first two worlds, then up to 35.
constexpr int kEarlyAnswers = 20;
constexpr int kLaterAnswers = 35;

struct BandStart {
  int firstCity;  // world * 5 + sub-world where the band begins
  DifficultyBand band;
};

constexpr BandStart kBands[] = {
    {0, {3, 4, 3, 4, kEarlyAnswers}},    // Jakarta
    {1, {4, 5, 4, 5, kEarlyAnswers}},    // rest of world 0
    {5, {5, 5, 5, 6, kEarlyAnswers}},    // world 1
    {10, {5, 6, 6, 7, kLaterAnswers}},   // world 2
    {15, {6, 6, 7, 8, kLaterAnswers}},   // world 3
    {20, {6, 7, 8, 10, kLaterAnswers}},  // world 4
    {25, {6, 7, 10, 12, kLaterAnswers}}, // world 5
};

}  // namespace

DifficultyBand BandFor(int world, int subWorld) {
  const int city = world * kSubWorldsPerWorld + subWorld;
  DifficultyBand band = kBands[0].band;
  for (const BandStart& start : kBands) {
    if (city >= start.firstCity) band = start.band;
  }
  return band;
}

}  // namespace Lumora::LevelGen
