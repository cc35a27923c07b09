// An upright rounded box's pixels (a circle is one rounded all the way), however the canvas
// lays them out (rims worked out once per shape, straight rows repeated, a narrow box's rows
// blended as one run each, a wide one's middle filled), are the ones its definition gives:
// each pixel takes the edge coverage of its centre's signed distance from the box. The
// reference below works that out for every pixel of the buffer, the plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/plain_blend.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 160, kHeight = 120;

std::vector<std::uint8_t> ReferenceAlphas(Vec2 centre, float halfW, float halfH, float radius, std::uint8_t alpha) {
  const float innerW = halfW - radius, innerH = halfH - radius;
  return PlainAlphas(kWidth, kHeight, alpha, [&](Vec2 p) {
    const float qx = std::abs(p.x - centre.x) - innerW, qy = std::abs(p.y - centre.y) - innerH;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    const float distance = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    return std::clamp(0.5f - distance, 0.f, 1.f);
  });
}

TEST(SoftCanvasBox, EveryPixelTakesTheCoverageOfItsDistanceFromTheBox) {
  std::mt19937 random(7);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  for (int round = 0; round < 90; ++round) {
    // Narrow and wide, square-ish and long, corners from tiny to round all the way, on or
    // partly off the buffer; every third a circle.
    const bool wide = round % 2 == 0;
    const float w = wide ? uniform(40, 150) : uniform(1, 60), h = round % 4 == 1 ? uniform(1, 6) : uniform(1, 90);
    const Vec2 corner{uniform(-20, kWidth - 10), uniform(-20, kHeight - 10)};
    const float cornerRadius = round % 5 == 0 ? uniform(0.1f, 0.6f) : uniform(0.5f, 40);
    const PixelColour colour =
        RandomColour(random, round % 3 ? std::uint8_t{255} : static_cast<std::uint8_t>(1 + random() % 255));
    std::vector<std::uint32_t> drawn = RandomPixels(kWidth * kHeight, random), expected = drawn;
    SoftCanvas canvas(PixelBuffer{drawn.data(), kWidth, kWidth, kHeight});
    std::vector<std::uint8_t> alphas;
    if (round % 3 == 2) {
      const float r = std::min(w, h) / 2;
      canvas.FillCircle(corner + Vec2{r, r}, r, colour);
      alphas = ReferenceAlphas(corner + Vec2{r, r}, r, r, r, colour.a);
    } else {
      canvas.FillRect({corner.x, corner.y, w, h}, colour, cornerRadius, 0);
      const float halfW = w / 2, halfH = h / 2;
      alphas = ReferenceAlphas({corner.x + halfW, corner.y + halfH}, halfW, halfH,
                               std::clamp(cornerRadius, 0.f, std::min(halfW, halfH)), colour.a);
    }
    BlendPlainly(expected, alphas, colour);
    ASSERT_EQ(drawn, expected) << "round " << round << ": " << w << " x " << h << ", corner radius " << cornerRadius;
  }
}

}  // namespace
}  // namespace Lumora
