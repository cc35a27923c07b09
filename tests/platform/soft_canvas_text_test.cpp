// Text is a coverage image blended in the colour: every pixel under it takes the colour at
// its coverage times the colour's alpha, rounded, over what was there; past the buffer's
// edges the image is cut off. Held to the plain per-pixel blend, at places inside and off
// each edge, for opaque and see-through colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/plain_blend.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 64, kHeight = 40;

TEST(SoftCanvasText, EveryPixelBlendsAtItsCoverageTimesTheColoursAlpha) {
  struct Place {
    int left, top, width, height;
  };
  const Place places[] = {{5, 4, 37, 20}, {-9, 3, 30, 11}, {50, -6, 25, 14},       {-3, 30, 70, 18},
                          {20, 10, 1, 1}, {7, 7, 3, 5},    {0, 0, kWidth, kHeight}};
  std::mt19937 random(5);
  for (const Place& place : places) {
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{200}, std::uint8_t{1}}) {
      std::vector<std::uint8_t> coverage(static_cast<std::size_t>(place.width * place.height));
      // Runs of nothing and of full coverage, as glyphs have, between soft values.
      for (std::uint8_t& c : coverage)
        c = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % 3 == 0 ? 255 : random());
      const PixelColour colour = RandomColour(random, alpha);
      std::vector<std::uint32_t> drawn = RandomPixels(kWidth * kHeight, random), expected = drawn;
      SoftCanvas(PixelBuffer{drawn.data(), kWidth, kWidth, kHeight})
          .BlitCoverage({coverage.data(), place.width, place.height}, place.left, place.top, colour);
      for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
          const int px = place.left + x, py = place.top + y;
          if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
          const unsigned c = coverage[static_cast<std::size_t>(y * place.width + x)];
          std::uint32_t& pixel = expected[static_cast<std::size_t>(py * kWidth + px)];
          pixel = PlainOver(pixel, Rgb(colour), (c * alpha + 127) / 255);
        }
      }
      ASSERT_EQ(drawn, expected) << "at " << place.left << "," << place.top << ", alpha " << int{alpha};
    }
  }
}

}  // namespace
}  // namespace Lumora
