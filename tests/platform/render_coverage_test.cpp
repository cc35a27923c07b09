/*
 * Draws shapes and text on a 200 by 200 off-screen canvas cleared to white and measures the pixels
 * read back. Shapes are red on white, so green tells the coverage: 255 is bare, 0 is fully
 * covered. The fixture keeps one read-back, so a test draws first and reads afterwards, and one
 * that draws again must drop the kept copy. The checks compare summed coverage with areas worked
 * out by geometry, or probe pixels near edges.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "platform/desktop/sdl_renderer.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {
using RenderTest::PixelAt;
using RenderTest::Rgba;

constexpr int kSize = 200;
constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kRed = Color::Rgb(255, 0, 0);
constexpr Color kInk = Color::Rgb(0, 0, 0);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kBlendSlack = 3;
constexpr float kCentreSlack = 0.2f;

class OffscreenCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = SdlRenderer::CreateOffscreen(kSize, kSize, RenderTest::FontDir());
    ASSERT_NE(renderer_, nullptr);
    renderer_->Clear(kWhite);
  }
  // The first call reads the frame and later calls return that same copy, so anything drawn in
  // between stays unseen until pixels_ is reset.
  const SDL_Surface* Pixels() {
    if (!pixels_) pixels_ = renderer_->ReadPixels();
    return pixels_.get();
  }
  Rgba At(int x, int y) { return PixelAt(Pixels(), x, y); }
  // Clearing alone is not enough: with the old copy kept, the next read would measure the previous
  // shape again.
  void Restart() {
    renderer_->Clear(kWhite);
    pixels_.reset();
  }

  // A null value removes the variable. Members are built in this order and destroyed in reverse,
  // so both variables are gone before SetUp makes the renderer and are restored only after it is
  // destroyed.
  RenderTest::ScopedEnv noDriver_{"SDL_VIDEODRIVER", nullptr};
  RenderTest::ScopedEnv noDisplay_{"DISPLAY", nullptr};
  std::unique_ptr<SdlRenderer> renderer_;
  UniqueSurface pixels_;
};

// Each shape, placed off the pixel grid, must cover its true area (times its alpha) around its true centre.
TEST_F(OffscreenCoverage, ShapesCoverTheirAreaAroundTheirCentre) {
  struct Case {
    std::string name;
    std::function<void(Renderer&)> draw;
    float area;
    std::optional<Vec2> centre;
    float areaSlack;  // share of the area
  };
  // What four corners of radius 10 lose: a 20 by 20 square less its inscribed circle, about 85.8,
  // so the 80 by 40 rectangle keeps about 3114.2.
  const float cornerArea = (4 - kPi) * 10 * 10;
  const Vec2 a{40.5f, 40.2f}, b{160.3f, 60.7f}, c{90.1f, 150.4f};
  const float triangle = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  // Two 10-wide bars meeting at a right angle, round caps at both ends and a quarter disc outside the join.
  const float bend = 110 * 10 + 90 * 10 - 5 * 5 + kPi * 25 / 2 * 2 + kPi * 25 / 4;
  const Case cases[] = {
      {"small circle",
       [](Renderer& r) {
         r.FillCircle({50.6f, 120.2f}, 7.25f, kRed);
       },
       kPi * 7.25f * 7.25f, Vec2{50.6f, 120.2f}, 0.02f},
      {"rounded rectangle turned 30 degrees",
       [](Renderer& r) {
         r.FillRect({60.25f, 79.6f, 80, 40}, kRed, 10, 30);
       },
       80 * 40 - cornerArea, Vec2{100.25f, 99.6f}, 0.01f},
      {"square rectangle turned 45 degrees",
       [](Renderer& r) {
         r.FillRect({70, 70, 60, 30}, kRed, 0, 45);
       },
       60 * 30, Vec2{100, 85}, 0.01f},
      {"rounded rectangle turned a quarter",
       [](Renderer& r) {
         r.FillRect({40.5f, 90, 120, 20}, kRed, 6, 90);
       },
       120 * 20 - (4 - kPi) * 36, Vec2{100.5f, 100}, 0.01f},
      {"ring",
       [](Renderer& r) {
         r.StrokeCircle({99.7f, 100.4f}, 50, 6, kRed);
       },
       2 * kPi * 50 * 6, Vec2{99.7f, 100.4f}, 0.01f},
      {"ring thinner than a pixel",
       [](Renderer& r) {
         // Half a pixel wide, it should sum to about 157; widened to a full pixel at full strength
         // it would give twice that.
         r.StrokeCircle({99.7f, 100.4f}, 50, 0.5f, kRed);
       },
       2 * kPi * 50 * 0.5f, Vec2{99.7f, 100.4f}, 0.03f},
      {"translucent triangle",
       [&](Renderer& r) {
         r.FillPolygon({a, b, c}, kRed.WithAlpha(0.5f));
       },
       triangle / 2, Vec2{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3}, 0.015f},
      {"translucent bent line",
       [](Renderer& r) {
         r.DrawPolyline({{40, 60}, {150, 60}, {150, 150}}, 10, kRed.WithAlpha(0.5f));
       },
       bend / 2, std::nullopt, 0.015f},
  };
  for (const Case& k : cases) {
    Restart();
    k.draw(*renderer_);
    const RenderTest::Coverage got = RenderTest::RedCoverageOf(Pixels(), 0, 0, kSize, kSize);
    EXPECT_NEAR(got.area, k.area, k.area * k.areaSlack) << k.name;
    if (k.centre) {
      EXPECT_NEAR(got.centreX, k.centre->x, kCentreSlack) << k.name;
      EXPECT_NEAR(got.centreY, k.centre->y, kCentreSlack) << k.name;
    }
  }
}

TEST_F(OffscreenCoverage, AbuttingTranslucentRectanglesNeitherOverlapNorLeaveAGap) {
  renderer_->FillRect({10.3f, 20, 40.4f, 30}, kRed.WithAlpha(0.5f));
  renderer_->FillRect({50.7f, 20, 40, 30}, kRed.WithAlpha(0.5f));
  // Columns 10 to 90 must all be evenly half covered although the edges lie at 10.3, 50.7 and
  // 90.7, which holds if they land on 10, 51 and 91. Softened edges would show in column 50: 0.7
  // and 0.3 of a pixel at half alpha leave green near 141, outside the slack.
  for (int x = 10; x <= 90; ++x) EXPECT_NEAR(At(x, 35).g, 128, kBlendSlack) << "column " << x;
  EXPECT_EQ(At(9, 35).g, 255);
  EXPECT_EQ(At(91, 35).g, 255);
}

TEST_F(OffscreenCoverage, ShapesPastTheEdgeDrawTheirVisiblePart) {
  renderer_->FillCircle({-10, 100}, 30, kRed);
  renderer_->StrokeCircle({kSize + 5.f, 20}, 20, 6, kRed);
  renderer_->FillRect({150, 150, 100, 100}, kRed, 12, 20);
  renderer_->DrawPolyline({{100, -50}, {100, 30}}, 8, kRed);
  EXPECT_EQ(At(0, 100).g, 0);
  EXPECT_EQ(At(18, 100).g, 0);
  EXPECT_EQ(At(25, 100).g, 255);
  // The centre of this pixel is 5.5 left of and 17.5 above the ring's centre, about 18.3 away,
  // inside the band from 17 to 23.
  EXPECT_EQ(At(kSize - 1, 2).g, 0);  // the ring's left rim, 20 to the left of its off-screen centre
  EXPECT_EQ(At(kSize - 1, kSize - 1).g, 0);
  EXPECT_EQ(At(100, 0).g, 0);
  EXPECT_EQ(At(100, 20).g, 0);
  EXPECT_EQ(At(100, 40).g, 255);
}

TEST_F(OffscreenCoverage, ShapesWithNonFiniteCoordinatesDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  renderer_->FillCircle({nan, 100}, 30, kRed);
  renderer_->FillCircle({100, 100}, inf, kRed);
  renderer_->StrokeCircle({100, nan}, 30, 4, kRed);
  renderer_->FillRect({nan, 0, 100, 100}, kRed, 5, 10);
  renderer_->FillRect({0, 0, 100, 100}, kRed, 5, nan);
  renderer_->FillPolygon({{10, 10}, {nan, 50}, {90, 10}}, kRed);
  renderer_->DrawPolyline({{10, 10}, {inf, 50}}, 4, kRed);
  // Bare white gives a coverage of exactly 0, so no slack is needed and one tinted pixel anywhere
  // fails.
  EXPECT_EQ(RenderTest::RedCoverageOf(Pixels(), 0, 0, kSize, kSize).area, 0.f);
}

// Text goes through SDL's queue of drawing commands while shapes are written straight into the
// surface; each must still land on top of what was drawn before it.
TEST_F(OffscreenCoverage, ShapesAndTextKeepTheirDrawingOrder) {
  // White and red both have a red channel of 255, so only the dark ink can lower this minimum.
  const auto darkest = [&] {
    int lowest = 255;
    for (int y = 70; y < 130; ++y) {
      for (int x = 40; x < 160; ++x) lowest = std::min(lowest, At(x, y).r);
    }
    return lowest;
  };
  const TextStyle style{48, true, kInk};
  renderer_->DrawText("WW", {100, 100}, style);
  renderer_->FillRect({40, 70, 120, 60}, kRed, 4);
  EXPECT_EQ(darkest(), 255) << "the rectangle drawn after the text must hide it";
  // Without this the next check would search the copy taken before the second text.
  pixels_.reset();
  renderer_->DrawText("WW", {100, 100}, style);
  EXPECT_LT(darkest(), 64) << "text drawn after the rectangle must show on it";
}

}  // namespace
}  // namespace Lumora
