// A polygon's pixels, however the canvas finds them (row by row, whole runs filled, distances
// only near the edges), are the ones its definition gives: each pixel near the polygon's box
// takes the coverage of its centre's signed distance, the largest of the edges' distances.
// The reference below works that out for every pixel of the buffer, the plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "platform/plain_blend.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 80, kHeight = 64;

// The alpha of each pixel: the colour's alpha times the edge coverage, rounded; nothing past
// the corner fringe around the polygon's box.
std::vector<std::uint8_t> ReferenceAlphas(const std::vector<Vec2>& points, std::uint8_t alpha) {
  const std::size_t n = points.size();
  float area2 = 0;
  Vec2 low = points[0], high = points[0];
  for (std::size_t k = 0; k < n; ++k) {
    const Vec2 a = points[k], b = points[(k + 1) % n];
    area2 += a.x * b.y - b.x * a.y;
    low = {std::min(low.x, a.x), std::min(low.y, a.y)}, high = {std::max(high.x, a.x), std::max(high.y, a.y)};
  }
  const float side = area2 > 0 ? 1.f : -1.f;
  const float fringe = SoftCanvasConst::kMaxCornerFringe;
  return PlainAlphas(kWidth, kHeight, alpha, [&](Vec2 p) {
    if (p.x < low.x - fringe || p.x > high.x + fringe || p.y < low.y - fringe || p.y > high.y + fringe) return 0.f;
    float distance = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < n; ++k) {
      const Vec2 a = points[k], d = points[(k + 1) % n] - a;
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      const Vec2 out{d.y * side / len, -d.x * side / len};
      distance = std::max(distance, out.x * p.x + out.y * p.y - (out.x * a.x + out.y * a.y));
    }
    return std::clamp(0.5f - distance, 0.f, 1.f);
  });
}

TEST(SoftCanvasPolygon, EveryPixelTakesTheCoverageOfItsDistanceFromTheEdges) {
  std::mt19937 random(3);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  for (int round = 0; round < 80; ++round) {
    // A regular polygon squashed and turned (three to eight sides, some thin as a sliver),
    // somewhere on or partly off the buffer, either way round.
    const int sides = 3 + round % 6;
    const Vec2 centre{uniform(-10, kWidth + 10), uniform(-10, kHeight + 10)};
    const float rx = uniform(0.5f, 30), ry = round % 5 == 0 ? uniform(0.2f, 1.5f) : uniform(0.5f, 30);
    const float turn = uniform(0, 2 * std::numbers::pi_v<float>), direction = round % 2 ? 1.f : -1.f;
    std::vector<Vec2> points;
    for (int k = 0; k < sides; ++k) {
      const float t = direction * 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
      const Vec2 q{rx * std::cos(t), ry * std::sin(t)};
      points.push_back({centre.x + q.x * std::cos(turn) - q.y * std::sin(turn),
                        centre.y + q.x * std::sin(turn) + q.y * std::cos(turn)});
    }
    const PixelColour colour =
        RandomColour(random, round % 3 ? std::uint8_t{255} : static_cast<std::uint8_t>(1 + random() % 255));
    std::vector<std::uint32_t> drawn = RandomPixels(kWidth * kHeight, random), expected = drawn;
    SoftCanvas(PixelBuffer{drawn.data(), kWidth, kWidth, kHeight}).FillPolygon(points, colour);
    const std::vector<std::uint8_t> alphas = ReferenceAlphas(points, colour.a);
    BlendPlainly(expected, alphas, colour);
    ASSERT_EQ(drawn, expected) << "round " << round << ", " << sides << " sides";
  }
}

}  // namespace
}  // namespace Lumora
