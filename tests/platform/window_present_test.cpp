// A window without a GPU is drawn off-screen and the frame copied on to it. What a Present
// copies is what changed: after one tile of a board changes, only the rows (and columns) of
// that tile reach the window, and the window then holds exactly the frame; a frame with
// nothing changed copies nothing; a window whose picture was lost, or that shows the frame
// scaled, takes it whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/settings.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/desktop/sdl_window.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {

constexpr int kW = LogicalScreen::kWidth, kH = LogicalScreen::kHeight;
constexpr Color kBoard = Color::Rgb(30, 60, 110), kTile = Color::Rgb(245, 240, 228), kLit = Color::Rgb(250, 180, 40);
// A 5 × 5 board of 60-pixel tiles, 80 apart; the tile at (2, 3) is the one that changes.
constexpr int kLitColumn = 2, kLitRow = 3;
constexpr float kLeft = 50, kTop = 100, kStep = 80, kSide = 60;

class WindowPresent : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    window_.reset();
    Settings::Current().values["window"] = {{"width", width}, {"height", height}};
    const auto error = SdlWindow::Open(window_, RenderTest::FontDir());
    ASSERT_FALSE(error) << *error;
    std::vector<InputEvent> startUp;
    window_->PollEvents(startUp);
    ASSERT_TRUE(window_->Renderer().DrawsOffscreenForWindow());
  }
  void SetUp() override { Open(kW, kH); }
  void TearDown() override {
    window_.reset();
    Settings::Current().values = saved_;
  }

  void DrawBoard(bool lit) {
    SdlRenderer& r = window_->Renderer();
    r.Clear(kBoard);
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 5; ++column) {
        const bool changing = lit && row == kLitRow && column == kLitColumn;
        r.FillRect({kLeft + column * kStep, kTop + row * kStep, kSide, kSide}, changing ? kLit : kTile, 8);
      }
    r.Present();
  }
  // True when every pixel of the window is the frame's own (the window shows the frame 1:1).
  bool WindowHoldsTheFrame() {
    const UniqueSurface frame = window_->Renderer().ReadPixels();
    SDL_Surface* shown = SDL_GetWindowSurface(window_->Native());
    if (!frame || !shown) return false;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const RenderTest::Rgba a = RenderTest::PixelAt(frame.get(), x, y), b = RenderTest::PixelAt(shown, x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) {
          ADD_FAILURE() << "pixel " << x << "," << y << " differs";
          return false;
        }
      }
    return true;
  }

  RenderTest::ScopedEnv dummyVideo_{"SDL_VIDEODRIVER", "dummy"};
  nlohmann::json saved_ = Settings::Current().values;
  std::unique_ptr<SdlWindow> window_;
};

TEST_F(WindowPresent, APresentAfterOneTileChangedCopiesOnlyThatTilesRows) {
  DrawBoard(false);
  EXPECT_EQ(window_->Renderer().LastPresented(), (PixelBox{0, 0, kW, kH})) << "the first frame goes whole";
  DrawBoard(true);
  const PixelBox copied = window_->Renderer().LastPresented();
  // The tile's own pixels, and no more than the pixel of soft edge and rounding around them.
  const int top = static_cast<int>(kTop + kLitRow * kStep), left = static_cast<int>(kLeft + kLitColumn * kStep);
  EXPECT_LE(copied.top, top);
  EXPECT_GE(copied.top, top - 2);
  EXPECT_GE(copied.bottom, top + static_cast<int>(kSide));
  EXPECT_LE(copied.bottom, top + static_cast<int>(kSide) + 2);
  EXPECT_LE(copied.left, left);
  EXPECT_GE(copied.left, left - 2);
  EXPECT_LE(copied.right, left + static_cast<int>(kSide) + 2);
  EXPECT_TRUE(WindowHoldsTheFrame());
  DrawBoard(false);
  EXPECT_TRUE(WindowHoldsTheFrame()) << "and back";
}

TEST_F(WindowPresent, AnUnchangedFrameCopiesNothingUntilTheWindowLosesItsPicture) {
  DrawBoard(false);
  DrawBoard(false);
  EXPECT_TRUE(window_->Renderer().LastPresented().Empty());
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window_->Native());
  SDL_PushEvent(&exposed);
  std::vector<InputEvent> events;
  window_->PollEvents(events);
  DrawBoard(false);
  EXPECT_EQ(window_->Renderer().LastPresented(), (PixelBox{0, 0, kW, kH}));
  EXPECT_TRUE(WindowHoldsTheFrame());
}

TEST_F(WindowPresent, AScaledWindowTakesTheWholeFrameEachTime) {
  Open(kW * 2, kH * 2);
  DrawBoard(false);
  DrawBoard(true);
  EXPECT_EQ(window_->Renderer().LastPresented(), (PixelBox{0, 0, kW, kH}));
  // The lit tile's middle, at twice the size.
  SDL_Surface* shown = SDL_GetWindowSurface(window_->Native());
  ASSERT_NE(shown, nullptr);
  const int x = 2 * static_cast<int>(kLeft + kLitColumn * kStep + kSide / 2);
  const int y = 2 * static_cast<int>(kTop + kLitRow * kStep + kSide / 2);
  const RenderTest::Rgba middle = RenderTest::PixelAt(shown, x, y);
  EXPECT_EQ(middle.r, 250);
  EXPECT_EQ(middle.g, 180);
}

}  // namespace
}  // namespace Lumora
