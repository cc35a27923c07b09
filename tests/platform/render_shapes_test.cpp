/*
 * Probes single pixels of shapes drawn on a white 200 by 200 off-screen canvas: for an opaque
 * shape, pixels well inside must be pure red, pixels well outside pure white, and only the rim may
 * lie between. At() reads the frame on its first call and answers from that copy afterwards, so a
 * test draws before it looks, and the loops that draw again clear the canvas and drop the copy
 * first. Pixel (x, y) is the unit square starting at that point, so its centre lies half a pixel
 * further on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/desktop/sdl_renderer.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {
using RenderTest::PixelAt;
using RenderTest::Rgba;

constexpr int kSize = 200;
constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kRed = Color::Rgb(255, 0, 0);

// SDL's software blending is exact to within a couple of levels.
constexpr int kBlendSlack = 3;
bool IsWhite(Rgba p) { return p.r == 255 && p.g == 255 && p.b == 255; }
bool IsRed(Rgba p) { return p.r == 255 && p.g == 0 && p.b == 0; }
// Neither the shape's colour nor the background: a softened edge pixel.
bool IsBlend(Rgba p) { return p.r >= 255 - kBlendSlack && p.g > 0 && p.g < 255; }
// How much of the pixel the red shape covers, 0..1, on white.
float RedCoverage(Rgba p) { return 1.f - static_cast<float>(p.g) / 255.f; }

// Draws on an off-screen renderer with no display and no video subsystem.
class OffscreenShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = SdlRenderer::CreateOffscreen(kSize, kSize, RenderTest::FontDir());
    ASSERT_NE(renderer_, nullptr);
    renderer_->Clear(kWhite);
  }
  Rgba At(int x, int y) {
    if (!pixels_) pixels_ = renderer_->ReadPixels();
    return PixelAt(pixels_.get(), x, y);
  }

  // Removed while the fixture lives, so a display the machine happens to have cannot be what makes
  // a test pass. Declared ahead of renderer_, both outlive it.
  RenderTest::ScopedEnv noDriver_{"SDL_VIDEODRIVER", nullptr};
  RenderTest::ScopedEnv noDisplay_{"DISPLAY", nullptr};
  std::unique_ptr<SdlRenderer> renderer_;
  UniqueSurface pixels_;
};

TEST_F(OffscreenShapes, NeedsNeitherDisplayNorVideoSubsystem) {
  renderer_->FillCircle({100, 100}, 10, kRed);
  EXPECT_TRUE(IsRed(At(100, 100)));
  // Asked after drawing and reading back, so a video subsystem started only on first use would be
  // caught too.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(renderer_->Width(), kSize);
  EXPECT_EQ(renderer_->Height(), kSize);
}

TEST_F(OffscreenShapes, CircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
  renderer_->FillCircle({100, 100}, 40, kRed);
  EXPECT_TRUE(IsRed(At(100, 100)));
  EXPECT_TRUE(IsRed(At(100 + 37, 100)));
  EXPECT_TRUE(IsWhite(At(100 + 43, 100)));
  EXPECT_TRUE(IsWhite(At(100 + 30, 100 + 30)));  // outside along the diagonal
  int softened = 0;
  // This row passes 14.5 above the centre, where the rim is sqrt(40 * 40 - 14.5 * 14.5), about
  // 37.3, to the right, so pixel 137 is only partly covered.
  for (int x = 100; x < kSize; ++x) softened += IsBlend(At(x, 100 - 15)) ? 1 : 0;
  EXPECT_GE(softened, 1) << "the rim should fade over a pixel, not step";
}

TEST_F(OffscreenShapes, UprightRectangleOnWholePixelsHasCrispEdges) {
  renderer_->FillRect({20, 30, 50, 40}, kRed);
  EXPECT_TRUE(IsRed(At(20, 30)));
  // The rectangle spans 20 to 70 across and 30 to 70 down with the far edges excluded, so 69 is
  // the last red pixel and 70 the first white one.
  EXPECT_TRUE(IsRed(At(69, 69)));
  EXPECT_TRUE(IsWhite(At(19, 30)));
  EXPECT_TRUE(IsWhite(At(70, 50)));
  EXPECT_TRUE(IsWhite(At(40, 70)));
}

TEST_F(OffscreenShapes, SoftEdgedCircleCoversItsAreaAroundItsCentre) {
  const Vec2 centre{100.3f, 99.6f};
  const float radius = 40;
  renderer_->FillCircle(centre, radius, kRed);
  float coverage = 0, momentX = 0, momentY = 0;
  // The disc reaches from about 60 to 140 on both axes, so this box holds all of it, soft rim
  // included.
  for (int y = 50; y < 150; ++y) {
    for (int x = 50; x < 150; ++x) {
      const float c = RedCoverage(At(x, y));
      coverage += c;
      momentX += c * (static_cast<float>(x) + 0.5f);  // pixel x spans x .. x + 1
      momentY += c * (static_cast<float>(y) + 0.5f);
    }
  }
  const float area = 3.14159265f * radius * radius;
  EXPECT_NEAR(coverage, area, area * 0.01f);
  EXPECT_NEAR(momentX / coverage, centre.x, 0.2f);
  EXPECT_NEAR(momentY / coverage, centre.y, 0.2f);
}

TEST_F(OffscreenShapes, CornerRadiusCutsTheCornersOnly) {
  struct Case {
    float radius;
    bool cornerFilled;
  };
  // A radius of 500 exceeds half the height, which is 30. The top edge must still be red at x =
  // 100, as it is with the radius held to 30, where the straight part runs from 80 to 120.
  for (const Case c : {Case{0, true}, Case{20, false}, Case{500, false}}) {
    renderer_->Clear(kWhite);
    pixels_.reset();
    renderer_->FillRect({50, 50, 100, 60}, kRed, c.radius);
    EXPECT_EQ(IsRed(At(51, 51)), c.cornerFilled) << "radius " << c.radius;
    EXPECT_TRUE(IsRed(At(100, 80))) << "radius " << c.radius;
    EXPECT_TRUE(IsRed(At(100, 52))) << "middle of the top edge, radius " << c.radius;
  }
}

TEST_F(OffscreenShapes, RotationTurnsTheRectangleAboutItsCentre) {
  // 120 × 20 bar centred on (100, 100), turned a quarter: now tall and thin.
  renderer_->FillRect({40, 90, 120, 20}, kRed, 4, 90);
  EXPECT_TRUE(IsRed(At(100, 100)));
  EXPECT_TRUE(IsRed(At(100, 150)));
  // This pixel lies in the bar as given, 40 to 160 across, but outside it once turned, when it
  // spans only 90 to 110.
  EXPECT_TRUE(IsWhite(At(150, 100)));
}

TEST_F(OffscreenShapes, TranslucentColourBlendsWithWhatIsBelow) {
  renderer_->FillRect({0, 0, 100, 100}, kRed.WithAlpha(0.5f));
  const Rgba p = At(50, 50);
  EXPECT_NEAR(p.r, 255, kBlendSlack);
  EXPECT_NEAR(p.g, 128, kBlendSlack);
  EXPECT_NEAR(p.b, 128, kBlendSlack);
}

TEST_F(OffscreenShapes, StrokedCircleIsARingWithAnEmptyMiddle) {
  renderer_->StrokeCircle({100, 100}, 50, 8, kRed);
  EXPECT_TRUE(IsRed(At(150, 100)));
  EXPECT_TRUE(IsRed(At(100, 50)));
  EXPECT_TRUE(IsWhite(At(100, 100)));
  EXPECT_TRUE(IsWhite(At(100 + 58, 100)));
}

TEST_F(OffscreenShapes, PolygonFillsInEitherWinding) {
  const std::vector<Vec2> clockwise{{40, 40}, {160, 40}, {100, 160}};
  const std::vector<Vec2> counter{{40, 40}, {100, 160}, {160, 40}};
  for (const auto& points : {clockwise, counter}) {
    renderer_->Clear(kWhite);
    pixels_.reset();
    renderer_->FillPolygon(points, kRed);
    EXPECT_TRUE(IsRed(At(100, 80)));
    // Inside the triangle's bounding box but left of its slanting edge, which is at about x = 95
    // at this height.
    EXPECT_TRUE(IsWhite(At(45, 150)));
    EXPECT_TRUE(IsWhite(At(100, 30)));
  }
}

TEST_F(OffscreenShapes, PolylineHasThicknessRoundCapsAndJoins) {
  renderer_->DrawPolyline({{40, 40}, {160, 40}, {160, 160}}, 12, kRed);
  EXPECT_TRUE(IsRed(At(100, 40)));
  EXPECT_TRUE(IsRed(At(100, 44)));  // within half the width
  EXPECT_TRUE(IsWhite(At(100, 50)));
  EXPECT_TRUE(IsRed(At(160, 100)));  // second segment
  EXPECT_TRUE(IsRed(At(163, 37)));   // the outer corner is rounded, not cut
  EXPECT_TRUE(IsRed(At(36, 40)));    // round cap past the first point
  EXPECT_TRUE(IsWhite(At(33, 33)));  // but a cap, not a square
}

TEST_F(OffscreenShapes, TranslucentPolylineHasNoDarkerKnotsAtJoins) {
  renderer_->DrawPolyline({{40, 100}, {100, 100}, {160, 100}, {160, 160}}, 16, kRed.WithAlpha(0.5f));
  const Rgba segment = At(70, 100), join = At(100, 100), corner = At(160, 100);
  EXPECT_NEAR(segment.g, 128, kBlendSlack);
  // Drawn straight, the overlap at a join would be three quarters covered (green near 64).
  EXPECT_NEAR(join.g, segment.g, kBlendSlack);
  // Here two segments meet at a right angle, so their overlap has another shape than at the
  // straight join, and it must blend just once as well.
  EXPECT_NEAR(corner.g, segment.g, kBlendSlack);
  EXPECT_TRUE(IsWhite(At(100, 120)));
}

TEST_F(OffscreenShapes, DegenerateShapesDrawNothing) {
  renderer_->FillCircle({100, 100}, 0, kRed);
  renderer_->FillRect({100, 100, 0, 30}, kRed);
  renderer_->FillPolygon({{10, 10}, {50, 50}}, kRed);
  renderer_->FillPolygon({{10, 10}, {50, 50}, {90, 90}}, kRed);  // collinear
  renderer_->DrawPolyline({}, 10, kRed);
  renderer_->FillRect({0, 0, kSize, kSize}, kRed.WithAlpha(0));
  // These points lie where marks would show: the circle's centre and the rectangle's corner, the
  // diagonal both polygons run along, and the corner of the transparent fill.
  for (const auto& [x, y] : {std::pair{100, 100}, {30, 30}, {0, 0}, {50, 50}}) EXPECT_TRUE(IsWhite(At(x, y)));
}

}  // namespace
}  // namespace Lumora
