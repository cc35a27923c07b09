/*
 * Checks the 8-bit coverage masks that the software renderer stretches, turns and blends.
 * TurnCoverage returns a mask with its own box on the pixel grid, and the tests read it by
 * position through At. Turns by 0, 90 and 180 degrees are compared with the source bytes
 * themselves, other placements with a plain bilinear calculation written out here. The last two
 * tests cover which requests share a cached mask and how a mask is blended and clipped on a
 * canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/soft/soft_canvas.h"
#include "platform/soft/turned_coverage.h"

namespace Lumora {
namespace {

// A 5×3 image whose bytes are all different, so any misplaced pixel shows.
const std::vector<std::uint8_t> kSource = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
// Takes a pointer into kSource, so it has to be defined after it: objects in one file are
// initialised in order.
const CoverageImage kImage{kSource.data(), 5, 3};

// Does no bounds check, so x and y must lie inside the mask's box. With left and top at -1 and
// width 7, position (0, 0) is index 1 * 7 + 1 = 8.
std::uint8_t At(const TurnedCoverage& t, int x, int y) {
  return t.coverage[static_cast<std::size_t>(y - t.top) * static_cast<std::size_t>(t.width) +
                    static_cast<std::size_t>(x - t.left)];
}

TEST(TurnedCoverage, UnturnedOnWholePixelsIsTheSourceItself) {
  const TurnedCoverage t = TurnCoverage(kImage, 0, 0, 5, 3, {2.5f, 1.5f}, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(t, x, y), kSource[static_cast<std::size_t>(y * 5 + x)]) << x << "," << y;
  // Reading here relies on the mask having a margin of at least one empty pixel around the image.
  EXPECT_EQ(At(t, -1, 0), 0);
  EXPECT_EQ(At(t, 5, 2), 0);
}

TEST(TurnedCoverage, AHalfTurnAboutTheCentreMirrorsBothWays) {
  const TurnedCoverage t = TurnCoverage(kImage, 0, 0, 5, 3, {2.5f, 1.5f}, 180);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(t, x, y), kSource[static_cast<std::size_t>((2 - y) * 5 + (4 - x))]);
}

TEST(TurnedCoverage, AQuarterTurnIsClockwiseOnScreen) {
  // The top-left source pixel, turned clockwise about the image's centre, lands top-right.
  const TurnedCoverage t = TurnCoverage(kImage, 0, 0, 5, 3, {2.5f, 1.5f}, 90);
  // Pixel 0 has its centre at (0.5, 0.5), which is (-2, -1) from the pivot. With y pointing down,
  // a clockwise quarter turn makes that (1, -2), so the centre lands at (3.5, -0.5), in pixel (3,
  // -1).
  EXPECT_EQ(At(t, 3, -1), kSource[0]);
  EXPECT_EQ(At(t, 1, 3), kSource[14]);
}

// Every pixel of a turned or stretched copy is its centre mapped back into the source and
// sampled between the four nearest source pixels (none past the edges), rounded: worked out
// here the plain way for turns, stretches and places within a pixel, the image larger than
// the tiny one above so most samples fall well inside it.
TEST(TurnedCoverage, EveryPixelIsTheBilinearSampleOfWhereItsCentreCameFrom) {
  constexpr int kW = 23, kH = 17;
  std::vector<std::uint8_t> source(kW * kH);
  // Neighbours in a row differ by 97 modulo 256, so a sample that is slightly off gives a visibly
  // different value.
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>((i * 97 + i / kW * 31) % 256);
  const CoverageImage image{source.data(), kW, kH};
  const auto sample = [&](float u, float v) {
    // Pixel n has its centre at n + 0.5. For u = 2.75, fx is 2.25, so pixel 2 weighs 0.75 and
    // pixel 3 weighs 0.25.
    const float fx = u - 0.5f, fy = v - 0.5f;
    // floor is needed left of and above the image: -0.25 must give -1, where a plain cast would
    // give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y) -> float {
      return x < 0 || y < 0 || x >= kW || y >= kH ? 0.f : source[static_cast<std::size_t>(y * kW + x)];
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return std::clamp(std::lround(top + (bottom - top) * ty), 0l, 255l);
  };
  struct Case {
    float fractionX, fractionY, w, h, rotationDeg;
  };
  const Case cases[] = {{0.25f, 0.5f, 23, 17, 0},  {0.1f, 0.9f, 30.5f, 12.25f, 0}, {0, 0, 23, 17, 7.5f},
                        {0.7f, 0.3f, 20, 25, -33}, {0.5f, 0.5f, 11, 40, 90},       {0.9f, 0.05f, 46, 34, 181.25f}};
  for (const Case& c : cases) {
    // The pivot sits at a third of the height, off centre, so a turn about the middle would not
    // pass.
    const Vec2 pivot{c.w / 2, c.h / 3};
    const TurnedCoverage t = TurnCoverage(image, c.fractionX, c.fractionY, c.w, c.h, pivot, c.rotationDeg);
    const float turn = c.rotationDeg * std::numbers::pi_v<float> / 180.f, cs = std::cos(turn), sn = std::sin(turn);
    const Vec2 centre{c.fractionX + pivot.x, c.fractionY + pivot.y};
    for (int y = t.top; y < t.top + t.height; ++y) {
      for (int x = t.left; x < t.left + t.width; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
        // Runs the placement backwards: undo the turn about the pivot, then undo the stretch. At w
        // = 46 the factor is 23 / 46 = 0.5, so two mask pixels span one source pixel.
        const float u = (dx * cs + dy * sn + pivot.x) * (kW / c.w), v = (dy * cs - dx * sn + pivot.y) * (kH / c.h);
        ASSERT_EQ(At(t, x, y), sample(u, v)) << "turned " << c.rotationDeg << ", at " << x << "," << y;
      }
    }
  }
}

TEST(TurnedCoverage, KeptPerSourceAndPlaceWithinAPixel) {
  TurnedCoverageCache cache;
  const TurnedCoverage* first = &cache.Get(1, kImage, {10.25f, 4, 5, 3}, {2.5f, 1.5f}, 8);
  // 10.25 and 37.25 share the fraction 0.25, and both y values are whole. Comparing addresses
  // proves the mask was reused, not computed again.
  EXPECT_EQ(&cache.Get(1, kImage, {37.25f, 9, 5, 3}, {2.5f, 1.5f}, 8), first) << "whole pixels away: the same copy";
  const TurnedCoverage& other = cache.Get(1, kImage, {10.5f, 4, 5, 3}, {2.5f, 1.5f}, 8);
  // first is used again after another mask was added, so adding an entry must not move the
  // existing ones.
  EXPECT_NE(other.coverage, first->coverage);
  EXPECT_EQ(cache.Get(2, kImage, {10.25f, 4, 5, 3}, {2.5f, 1.5f}, 8).coverage, first->coverage)
      << "same pixels, new source";
}

TEST(SoftCanvasCoverage, FullCoverageIsTheColourNoneLeavesThePixelAndHalfBlends) {
  std::vector<std::uint32_t> pixels(4 * 2, 0x000000);
  SoftCanvas canvas({pixels.data(), 4, 4, 2});
  const std::vector<std::uint8_t> cover = {255, 0, 128, 255};
  // Placed at (1, 0) on a canvas four pixels wide, the four values land on indexes 1, 2, 5 and 6.
  canvas.BlitCoverage({cover.data(), 2, 2}, 1, 0, {255, 255, 255, 255});
  EXPECT_EQ(pixels[1], 0xffffffu);
  EXPECT_EQ(pixels[2], 0u);
  // White at 128 of 255 over black gives 128, or 0x80, in each channel.
  EXPECT_EQ(pixels[5], 0x808080u);
  EXPECT_EQ(pixels[0], 0u) << "left of the image";
  // The second row falls below the two-row canvas as well, so only the first coverage value is
  // drawn, at index 1 * 4 + 3 = 7.
  canvas.BlitCoverage({cover.data(), 2, 2}, 3, 1, {255, 0, 0, 255});  // half off the right edge: clipped
  EXPECT_EQ(pixels[7], 0xff0000u);
}

}  // namespace
}  // namespace Lumora
