// A clear is paid row by row as drawing reaches each row, or when something else is about to
// look at the pixels; the picture must be the one an immediate clear gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 40, kHeight = 30;
constexpr std::uint32_t kOld = 0x00abcdef, kClear = 0x00102030;

struct Canvas {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, kOld);
  SoftCanvas canvas{PixelBuffer{pixels.data(), kWidth, kWidth, kHeight}};
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

TEST(SoftCanvasClear, RowsNoShapeReachesAreClearedWhenSettled) {
  Canvas c;
  c.canvas.Clear(kClear);
  EXPECT_EQ(c.At(0, 0), kOld);  // owed, not yet paid
  c.canvas.SettleClear();
  EXPECT_TRUE(std::all_of(c.pixels.begin(), c.pixels.end(), [](std::uint32_t p) { return p == kClear; }));
}

TEST(SoftCanvasClear, AShapeLandsOnClearedRowsAndTheRestClearLater) {
  for (const PixelColour colour : {PixelColour{255, 0, 0, 255}, PixelColour{255, 0, 0, 128}}) {
    Canvas c, reference;
    c.canvas.Clear(kClear);
    std::fill(reference.pixels.begin(), reference.pixels.end(), kClear);
    for (SoftCanvas* canvas : {&c.canvas, &reference.canvas}) {
      canvas->FillCircle({20, 10}, 6.3f, colour);
      canvas->FillRect({0, 20, kWidth, 4}, colour, 0, 0);  // full width: opaque ones stand in for the clear
      canvas->FillRect({5, 25, 10, 3}, colour, 0, 0);
      canvas->DrawPolyline({{2, 2}, {30, 28}}, 2.5f, colour);
    }
    c.canvas.SettleClear();
    EXPECT_EQ(c.pixels, reference.pixels) << "alpha " << int{colour.a};
  }
}

}  // namespace
}  // namespace Lumora
