/*
 * Checks the colour arithmetic: the contrast between two colours, a translucent colour laid over
 * an opaque one, and colours as seen with each colour-vision deficiency.
 */
#include "ui/access/colour_vision.h"

#include <gtest/gtest.h>

namespace Lumora::ColourVision {
namespace {

TEST(ColourVision, ContrastRatioSpansOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio(Color::Rgb(0, 0, 0), Color::Rgb(255, 255, 255)), 21.f, 0.01f);
  // The order of the two colours must not matter, so the same pair is tried both ways round.
  EXPECT_NEAR(ContrastRatio(Color::Rgb(255, 255, 255), Color::Rgb(0, 0, 0)), 21.f, 0.01f);
  EXPECT_NEAR(ContrastRatio(Color::Rgb(0x77, 0x77, 0x77), Color::Rgb(255, 255, 255)), 4.48f, 0.02f);
  EXPECT_FLOAT_EQ(ContrastRatio(Color::Rgb(10, 80, 200), Color::Rgb(10, 80, 200)), 1.f);
}

TEST(ColourVision, HalfTransparentWhiteOverBlackIsMidGrey) {
  // Each channel is 0.5 * 1 + 0.5 * 0 = 0.5, and over an opaque ground the result is opaque again.
  const Color c = Over(Color::Rgb(255, 255, 255, 0.5f), Color::Rgb(0, 0, 0));
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
}

TEST(ColourVision, RedAndGreenMeetForTheRedGreenBlindButNotForTheBlueBlind) {
  const Color red = Color::Rgb(0xE0, 0x40, 0x40), green = Color::Rgb(0x40, 0xA0, 0x40);
  const auto apart = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  // The unsimulated distance is (160 + 96 + 0) / 255, about 1.0, so the limit of half lies near
  // 0.5.
  const float seen = apart(red, green);
  EXPECT_LT(apart(Simulate(red, Deficiency::Protanopia), Simulate(green, Deficiency::Protanopia)), seen / 2);
  EXPECT_LT(apart(Simulate(red, Deficiency::Deuteranopia), Simulate(green, Deficiency::Deuteranopia)), seen / 2);
  EXPECT_GT(apart(Simulate(red, Deficiency::Tritanopia), Simulate(green, Deficiency::Tritanopia)), seen / 2);
  // Greys are the same to every eye.
  const Color grey = Color::Rgb(128, 128, 128);
  for (Deficiency d : kDeficiencies) EXPECT_NEAR(Simulate(grey, d).g, grey.g, 0.01f);
}

}  // namespace
}  // namespace Lumora::ColourVision
