// A line's pixels, however they are worked out (segment by segment, only where each reaches,
// several pixels at once), must be the ones its definition gives: every pixel takes the
// coverage of a band as wide as the line at its centre's distance from the nearest segment.
// The reference below works that out for every pixel of the buffer, the plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/plain_blend.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 96, kHeight = 80;

// The alpha of each pixel: the colour's alpha times the band's coverage, rounded.
std::vector<std::uint8_t> ReferenceAlphas(const std::vector<Vec2>& points, float width, std::uint8_t alpha) {
  const float half = width / 2;
  return PlainAlphas(kWidth, kHeight, alpha, [&](Vec2 p) {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k == 0 || k + 1 < points.size(); ++k) {
      const Vec2 a = points[k], b = points[std::min(k + 1, points.size() - 1)], ab = b - a;
      const float lengthSq = ab.x * ab.x + ab.y * ab.y, inverse = lengthSq > 0 ? 1.f / lengthSq : 0.f;
      const float ax = p.x - a.x, ay = p.y - a.y;
      const float t = std::clamp((ax * ab.x + ay * ab.y) * inverse, 0.f, 1.f);
      const float ex = ax - ab.x * t, ey = ay - ab.y * t;
      nearest = std::min(nearest, ex * ex + ey * ey);
    }
    const float d = std::sqrt(nearest);
    return std::clamp(std::min(d + 0.5f, half) - std::max(d - 0.5f, -half), 0.f, 1.f);
  });
}

TEST(SoftCanvasLine, EveryPixelTakesTheCoverageOfItsDistanceFromTheNearestSegment) {
  std::mt19937 random(11);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  for (int round = 0; round < 60; ++round) {
    std::vector<Vec2> points{{uniform(-5, kWidth + 5), uniform(-5, kHeight + 5)}};
    const int count = round % 10 == 0 ? 1 : 2 + static_cast<int>(random() % 40);
    for (int k = 1; k < count; ++k) {
      // Now and then the same point twice: a segment of no length.
      const Vec2 step = random() % 8 == 0 ? Vec2{} : Vec2{uniform(-15, 15), uniform(-15, 15)};
      points.push_back(points.back() + step);
    }
    const float width = uniform(0.4f, 14);
    const PixelColour colour =
        RandomColour(random, round % 2 ? std::uint8_t{255} : static_cast<std::uint8_t>(1 + random() % 255));
    std::vector<std::uint32_t> drawn = RandomPixels(kWidth * kHeight, random), expected = drawn;
    SoftCanvas(PixelBuffer{drawn.data(), kWidth, kWidth, kHeight}).DrawPolyline(points, width, colour);
    const std::vector<std::uint8_t> alphas = ReferenceAlphas(points, width, colour.a);
    BlendPlainly(expected, alphas, colour);
    ASSERT_EQ(drawn, expected) << "round " << round << ", " << points.size() << " points, width " << width;
  }
}

}  // namespace
}  // namespace Lumora
