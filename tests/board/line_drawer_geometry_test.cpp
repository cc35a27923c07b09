/*
 * Checks the geometry behind the swipe line without any pointer events: which letter is nearest to
 * a point, how corners become a smooth curve, and which corners a selection yields. The nearest
 * and smoothing checks call static functions of LineDrawer with literal vectors. BuildPoints works
 * on a component's state instead, so its fixture makes a LineDrawer in a bare engine, fills
 * letterPositions, currentIndexes and mousePoint, calls it and then reads points. Results are
 * compared with positions worked out in the tests themselves.
 */
#include <gtest/gtest.h>

#include "board/swipe/line_drawer.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace Lumora {
namespace {

// From the origin all four points are at distance 1, so index 0 wins. Moved to x = -0.1, point 1
// is 0.9 away against 1.1 for point 0. An empty list gives -1, which callers must not use as an
// index.
TEST(LineDrawerNearest, TiesGoToTheLowerIndex) {
  const std::vector<Vec3> letters = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0, 0}, letters), 0);
  EXPECT_EQ(LineDrawer::GetNearestPosition({-0.1f, 0, 0}, letters), 1);
  // Equidistant from points 1 and 2 only.
  EXPECT_EQ(LineDrawer::GetNearestPosition({-5, 0, 0}, {{0, 1, 0}, {-5, 2, 0}, {-5, -2, 0}}), 1);
  EXPECT_EQ(LineDrawer::GetNearestPosition({0, 0, 0}, {}), -1);
}

// Measured in x and y alone, point 0 would win at distance 0. With depth it is 90 away, against
// 0.5 for point 1.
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
  // The spline needs a neighbour beyond each end, so two control points are added to the corners.
  // Three corners give 5 controls and 40 samples.
  const size_t controls = corners.size() + 2;
  ASSERT_EQ(line.size(), 8 * controls);
  EXPECT_NEAR(Vec3::Distance(line.back(), corners.back()), 0.f, 1e-5f);

  // The curve itself meets corner k where its section k begins.
  std::vector<Vec3> controlPoints = {corners[0] - (corners[1] - corners[0])};
  // The first control point mirrors the second corner about the first, and the last one mirrors
  // the other end likewise. Corners at x = 0 and 1 give controls at -1, 0, 1 and 2.
  controlPoints.insert(controlPoints.end(), corners.begin(), corners.end());
  controlPoints.push_back(corners.back() + (corners.back() - corners[corners.size() - 2]));
  // A section spans four neighbouring controls, so there are controls - 3 of them, one fewer than
  // the corners. With three corners there are 2 sections, and the corners are met at 0, 0.5 and 1.
  const float sections = static_cast<float>(controls - 3);
  for (size_t k = 0; k < corners.size(); ++k) {
    const Vec3 p = LineDrawer::CatmullRomPoint(controlPoints, static_cast<float>(k) / sections);
    EXPECT_NEAR(Vec3::Distance(p, corners[k]), 0.f, 1e-4f) << "corner " << k;
  }
  // And the samples stay close to every corner (no corner is cut off).
  for (const Vec3& corner : corners) {
    // Starts above any distance in these cases, so the first sample replaces it.
    float nearest = 1e9f;
    for (const Vec3& p : line) nearest = std::min(nearest, Vec3::Distance(p, corner));
    EXPECT_LT(nearest, 0.25f);
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, SmoothingTest,
                         ::testing::Values(SmoothCase{{{0, 0, 90}, {1, 0, 90}}},
                                           SmoothCase{{{0, 0, 90}, {1, 1, 90}, {2, 0, 90}}},
                                           SmoothCase{{{0, 1.3f, 90},
                                                       {-1.1f, 0.6f, 90},
                                                       {-1.1f, -0.6f, 90},
                                                       {0, -1.3f, 90},
                                                       {1.1f, -0.6f, 90},
                                                       {1.1f, 0.6f, 90},
                                                       {0.4f, 0.2f, 90}}}));

// A single corner has no neighbour to extend the line from, so it comes back as one point and not
// as 24 samples. An empty list stays empty.
TEST(LineDrawerSmoothing, SingleCornerIsReturnedUnchanged) {
  EXPECT_EQ(LineDrawer::Smooth({{1, 2, 3}}), (std::vector<Vec3>{{1, 2, 3}}));
  EXPECT_TRUE(LineDrawer::Smooth({}).empty());
}

// Evenly spaced corners on a line: the spline is the straight line itself, travelled at
// constant speed, so sample i (from 1) sits at (n - 1) * i / (8 * (n + 2)) along it.
class StraightLineSamplingTest : public ::testing::TestWithParam<int> {};

// With n = 2 there are 32 samples: the first at x = 1/32, the last at x = 1. The first corner
// itself is not among them, because sampling starts one step in.
TEST_P(StraightLineSamplingTest, SamplesStartOneStepInAndEndOnTheLastCorner) {
  const int n = GetParam();
  std::vector<Vec3> corners;
  for (int k = 0; k < n; ++k) corners.push_back({static_cast<float>(k), 0, 90});
  const std::vector<Vec3> line = LineDrawer::Smooth(corners);
  const int samples = 8 * (n + 2);
  ASSERT_EQ(static_cast<int>(line.size()), samples);
  for (int i = 1; i <= samples; ++i) {
    const Vec3& p = line[static_cast<size_t>(i - 1)];
    EXPECT_NEAR(p.x, static_cast<float>(n - 1) * static_cast<float>(i) / static_cast<float>(samples), 1e-5f)
        << "sample " << i;
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_FLOAT_EQ(p.z, 90.f);
  }
}

INSTANTIATE_TEST_SUITE_P(CornerCounts, StraightLineSamplingTest, ::testing::Values(2, 3, 5, 8));

// One selection and pointer position, with the number of corners BuildPoints should make of them.
struct CornerCase {
  const char* name;
  std::vector<int> selected;
  Vec3 pointer;
  size_t expectedCorners;  // the selected slots, plus the pointer when it trails behind
};

class BuildPointsTest : public ::testing::TestWithParam<CornerCase> {
 protected:
  BuildPointsTest() {
    drawer = engine.CreateObject("LineDrawer")->AddComponent<LineDrawer>();
    *drawer->letterPositions = {{0, 0, 90}, {1, 0, 90}, {2, 0, 90}};
    drawer->RADIUS = 0.5f;  // exact in binary, so the boundary case below is exact too
  }
  Engine engine;
  LineDrawer* drawer = nullptr;
};

// The selected slots come first, in selection order, and the pointer can follow as one more
// corner. With slots 0 and 1 chosen, a pointer 0.2 from the last letter adds nothing, while one
// exactly 0.5 away counts as having left and gives 3 corners. With a single letter the pointer is
// added even when it sits on that letter, so the line has two ends.
TEST_P(BuildPointsTest, PointerTrailsOnlyWhenItHasLeftTheLastLetter) {
  const CornerCase& tc = GetParam();
  *drawer->currentIndexes = tc.selected;
  drawer->mousePoint = tc.pointer;
  drawer->BuildPoints();
  ASSERT_EQ(drawer->points->size(), tc.expectedCorners);
  for (size_t i = 0; i < tc.selected.size(); ++i)
    EXPECT_EQ((*drawer->points)[i], (*drawer->letterPositions)[static_cast<size_t>(tc.selected[i])]);
  if (tc.expectedCorners > tc.selected.size()) {
    EXPECT_EQ(drawer->points->back(), tc.pointer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, BuildPointsTest,
    ::testing::Values(CornerCase{"NothingSelected", {}, {5, 5, 90}, 0},
                      CornerCase{"OneLetterPointerOnIt", {1}, {1, 0, 90}, 2},
                      CornerCase{"TwoLettersPointerOnTheLast", {0, 1}, {1, 0.2f, 90}, 2},
                      CornerCase{"TwoLettersPointerExactlyOneRadiusAway", {0, 1}, {1, 0.5f, 90}, 3},
                      CornerCase{"ThreeLettersPointerFarAway", {2, 0, 1}, {1, 3, 90}, 4}),
    [](const ::testing::TestParamInfo<CornerCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Lumora
