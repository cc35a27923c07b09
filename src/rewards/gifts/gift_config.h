#pragma once
// What the reward features pay and how often: the lucky wheel, the riddle quiz, the hint
// balloon and the three-hour gift. One place for every amount (README lists them); screens
// and features read it, tests may change it.
#include <array>

namespace Lumora {

struct GiftConfig {
  struct WheelSegment {
    int rubies;
    int weight;  // relative chance
  };
  // Clockwise from the pointer. Mostly small amounts; the big one is rare.
  std::array<WheelSegment, 8> wheelSegments{
      {{10, 20}, {25, 10}, {15, 18}, {50, 4}, {10, 20}, {20, 12}, {15, 14}, {100, 2}}};
  int freeSpinPeriodSeconds = 24 * 3600;  // one free spin a day
  float wheelSpinSeconds = 4.f;
  int wheelFullTurns = 5;

  int riddleRubies = 15;  // a correct answer
  int riddleChoices = 4;
  int riddlePeriodSeconds = 24 * 3600;  // home offers one riddle a day

  int giftRubies = 10;  // the three-hour gift
  int giftPeriodSeconds = 3 * 3600;

  int balloonEveryLevels = 3;        // at most one balloon in so many levels
  float balloonDelaySeconds = 20.f;  // game time on a level without a found word
  float balloonCrossSeconds = 9.f;   // drifting from one side to the other

  static GiftConfig Config;
};

}  // namespace Lumora
