#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/soft_canvas.h"
#include "platform/turned_coverage.h"

namespace Lumora {
namespace {

// A 5×3 image whose bytes are all different, so any misplaced pixel shows.
const std::vector<std::uint8_t> kSource = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
const CoverageImage kImage{kSource.data(), 5, 3};

std::uint8_t At(const TurnedCoverage& t, int x, int y) {
  return t.coverage[static_cast<std::size_t>(y - t.top) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x - t.left)];
}

TEST(TurnedCoverage, UnturnedOnWholePixelsIsTheSourceItself) {
  const TurnedCoverage t = TurnCoverage(kImage, 0, 0, 5, 3, {2.5f, 1.5f}, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(t, x, y), kSource[static_cast<std::size_t>(y * 5 + x)]) << x << "," << y;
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
  EXPECT_EQ(At(t, 3, -1), kSource[0]);
  EXPECT_EQ(At(t, 1, 3), kSource[14]);
}

TEST(TurnedCoverage, KeptPerSourceAndPlaceWithinAPixel) {
  TurnedCoverageCache cache;
  const TurnedCoverage* first = &cache.Get(1, kImage, {10.25f, 4, 5, 3}, {2.5f, 1.5f}, 8);
  EXPECT_EQ(&cache.Get(1, kImage, {37.25f, 9, 5, 3}, {2.5f, 1.5f}, 8), first) << "whole pixels away: the same copy";
  const TurnedCoverage& other = cache.Get(1, kImage, {10.5f, 4, 5, 3}, {2.5f, 1.5f}, 8);
  EXPECT_NE(other.coverage, first->coverage);
  EXPECT_EQ(cache.Get(2, kImage, {10.25f, 4, 5, 3}, {2.5f, 1.5f}, 8).coverage, first->coverage) << "same pixels, new source";
}

TEST(SoftCanvasCoverage, FullCoverageIsTheColourNoneLeavesThePixelAndHalfBlends) {
  std::vector<std::uint32_t> pixels(4 * 2, 0x000000);
  SoftCanvas canvas({pixels.data(), 4, 4, 2});
  const std::vector<std::uint8_t> cover = {255, 0, 128, 255};
  canvas.BlitCoverage({cover.data(), 2, 2}, 1, 0, {255, 255, 255, 255});
  EXPECT_EQ(pixels[1], 0xffffffu);
  EXPECT_EQ(pixels[2], 0u);
  EXPECT_EQ(pixels[5], 0x808080u);
  EXPECT_EQ(pixels[0], 0u) << "left of the image";
  canvas.BlitCoverage({cover.data(), 2, 2}, 3, 1, {255, 0, 0, 255});  // half off the right edge: clipped
  EXPECT_EQ(pixels[7], 0xff0000u);
}

}  // namespace
}  // namespace Lumora
