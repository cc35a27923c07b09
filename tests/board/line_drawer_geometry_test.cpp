#include <gtest/gtest.h>

#include "board/line_drawer.h"

namespace Lumora {
namespace {

TEST(LineDrawerNearest, TiesGoToTheLowerIndex) {
  const std::vector<Vec3> letters = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0, 0}, letters), 0);
  EXPECT_EQ(LineDrawer::GetNearestPosition({-0.1f, 0, 0}, letters), 1);
  // Equidistant from slots 2 and 3 only.
  EXPECT_EQ(LineDrawer::GetNearestPosition({-5, 0, 0}, {{0, 1, 0}, {-5, 2, 0}, {-5, -2, 0}}), 1);
  EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0, 0}, {}), -1);
}

TEST(LineDrawerNearest, DepthCounts) {
  // The pointer sits at the letters' depth; a point off that depth is farther away.
  EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0, 90}, {{0, 0, 0}, {0.5f, 0, 90}}), 1);
}

struct SmoothCase {
  std::vector<Vec3> corners;
};

class SmoothingTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothingTest, SamplesEightPerControlPointAndPassesThroughEveryCorner) {
  const std::vector<Vec3>& corners = GetParam().corners;
  const std::vector<Vec3> line = LineDrawer::Smooth(corners);
  const size_t controls = corners.size() + 2;
  ASSERT_EQ(line.size(), 8 * controls);
  EXPECT_NEAR(Vec3::Distance(line.back(), corners.back()), 0.f, 1e-5f);

  // The curve itself meets corner k where its section k begins.
  std::vector<Vec3> controlPoints = {corners[0] - (corners[1] - corners[0])};
  controlPoints.insert(controlPoints.end(), corners.begin(), corners.end());
  controlPoints.push_back(corners.back() + (corners.back() - corners[corners.size() - 2]));
  const float sections = static_cast<float>(controls - 3);
  for (size_t k = 0; k < corners.size(); ++k) {
    const Vec3 p = LineDrawer::CatmullRomPoint(controlPoints, static_cast<float>(k) / sections);
    EXPECT_NEAR(Vec3::Distance(p, corners[k]), 0.f, 1e-4f) << "corner " << k;
  }
  // And the samples stay close to every corner (no corner is cut off).
  for (const Vec3& corner : corners) {
    float nearest = 1e9f;
    for (const Vec3& p : line) nearest = std::min(nearest, Vec3::Distance(p, corner));
    EXPECT_LT(nearest, 0.25f);
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, SmoothingTest,
                         ::testing::Values(SmoothCase{{{0, 0, 90}, {1, 0, 90}}},
                                           SmoothCase{{{0, 0, 90}, {1, 1, 90}, {2, 0, 90}}},
                                           SmoothCase{{{0, 1.3f, 90}, {-1.1f, 0.6f, 90}, {-1.1f, -0.6f, 90},
                                                       {0, -1.3f, 90}, {1.1f, -0.6f, 90}, {1.1f, 0.6f, 90},
                                                       {0.4f, 0.2f, 90}}}));

TEST(LineDrawerSmoothing, SingleCornerIsReturnedUnchanged) {
  EXPECT_EQ(LineDrawer::Smooth({{1, 2, 3}}), (std::vector<Vec3>{{1, 2, 3}}));
  EXPECT_TRUE(LineDrawer::Smooth({}).empty());
}

}  // namespace
}  // namespace Lumora
