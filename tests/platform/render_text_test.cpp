/*
 * Draws text into an off-screen SDL frame and judges the pixels that come out, with neither a
 * video driver nor a display set in the environment. The fixture hands each of its tests a freshly
 * cleared renderer; a test draws labels and reads the frame back, directly or through a saved PNG,
 * and a scan for non-background pixels yields their bounding box and count. The caching tests
 * compare the font cache's running counters between draws instead. Two tests stand outside the
 * fixture: one has no fonts to load, the other uses the renderer that draws nothing, and both rely
 * on the same size estimate.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/debugger.h"
#include "engine/null_renderer.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {
using RenderTest::PixelAt;
using RenderTest::Rgba;

constexpr int kWidth = 480, kHeight = 200;
constexpr Color kBackground = Color::Rgb(250, 245, 230);
constexpr Color kInk = Color::Rgb(30, 40, 90);

// The numbers repeat kBackground and must change with it. The match is exact, so even a faintly
// smoothed edge pixel counts as ink.
bool IsBackground(Rgba p) { return p.r == 250 && p.g == 245 && p.b == 230; }

// The box starts inside out, so the first ink pixel sets all four bounds, which are inclusive. A
// blank frame keeps minX 480 above maxX -1, so the bounds mean something only when count is above
// 0.
struct InkBox {
  int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1, count = 0;
};
InkBox FindInk(const SDL_Surface* surface) {
  InkBox box;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (IsBackground(PixelAt(surface, x, y))) continue;
      ++box.count;
      box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

class OffscreenText : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, which is why the tests use renderer_
  // without checking it.
  void SetUp() override {
    renderer_ = SdlRenderer::CreateOffscreen(kWidth, kHeight, RenderTest::FontDir());
    ASSERT_NE(renderer_, nullptr);
    renderer_->Clear(kBackground);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path TempPng(const std::string& name) {
    std::filesystem::create_directories(dir_);
    return dir_ / name;
  }

  // Declared before renderer_, so both variables are changed before SetUp creates the renderer and
  // these objects outlive it.
  RenderTest::ScopedEnv noDriver_{"SDL_VIDEODRIVER", nullptr};
  RenderTest::ScopedEnv noDisplay_{"DISPLAY", nullptr};
  // The test's name keeps tests that run in parallel processes out of each other's directory,
  // which TearDown deletes whole.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("lumora_render_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(OffscreenText, HeadlessScreenshotContainsTheText) {
  const Vec2 anchor{240, 100};
  const TextStyle style{40, true, kInk};
  renderer_->DrawText("LUMORA", anchor, style);
  const Vec2 size = renderer_->MeasureText("LUMORA", 40, true);
  const std::filesystem::path file = TempPng("screenshot.png");
  ASSERT_TRUE(renderer_->SavePng(file));

  const UniqueSurface loaded(IMG_Load(file.string().c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader picks a pixel format to suit the file, so the image is brought to one known layout
  // before colours are compared.
  const UniqueSurface pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_EQ(pixels->w, kWidth);
  ASSERT_EQ(pixels->h, kHeight);
  const InkBox ink = FindInk(pixels.get());
  // Letters cover a good share of their box and nothing lies outside it.
  EXPECT_GT(ink.count, static_cast<int>(size.x * size.y / 10));
  // The default alignment centres the box on the anchor. A measured width of 150 would allow ink
  // from 240 - 75 - 1 = 164 to 240 + 75 + 1 = 316.
  EXPECT_GE(ink.minX, static_cast<int>(anchor.x - size.x / 2) - 1);
  EXPECT_LE(ink.maxX, static_cast<int>(anchor.x + size.x / 2) + 1);
  EXPECT_GE(ink.minY, static_cast<int>(anchor.y - size.y / 2) - 1);
  EXPECT_LE(ink.maxY, static_cast<int>(anchor.y + size.y / 2) + 1);
  // Centred on the anchor, give or take the side bearings of the glyphs.
  EXPECT_NEAR((ink.minX + ink.maxX) / 2.f, anchor.x, 4);
  // The ink colour itself is present, not just anti-aliasing.
  bool solidInk = false;
  // With no ink at all minY is 200 and maxY -1, so the loop never runs and the check fails without
  // reading outside the image.
  for (int y = ink.minY; y <= ink.maxY && !solidInk; ++y) {
    for (int x = ink.minX; x <= ink.maxX && !solidInk; ++x) {
      const Rgba p = PixelAt(pixels.get(), x, y);
      solidInk = p.r == 30 && p.g == 40 && p.b == 90;
    }
  }
  EXPECT_TRUE(solidInk);
}

// Align {0, 0} puts the anchor at the box's top left, so ink lies right of and below it; {1, 1}
// puts it at the bottom right.
TEST_F(OffscreenText, AlignPutsTheAnchorOnTheChosenPointOfTheBox) {
  struct Case {
    Vec2 align;
    bool rightOfAnchor, belowAnchor;
  };
  const Vec2 anchor{240, 100};
  for (const Case c : {Case{{0, 0}, true, true}, Case{{1, 1}, false, false}}) {
    renderer_->Clear(kBackground);
    TextStyle style{32, false, kInk};
    style.align = c.align;
    renderer_->DrawText("Paris", anchor, style);
    const InkBox ink = FindInk(renderer_->ReadPixels().get());
    ASSERT_GT(ink.count, 0);
    if (c.rightOfAnchor) EXPECT_GE(ink.minX, anchor.x);
    else EXPECT_LE(ink.maxX, anchor.x);
    if (c.belowAnchor) EXPECT_GE(ink.minY, anchor.y);
    else EXPECT_LE(ink.maxY, anchor.y);
  }
}

TEST_F(OffscreenText, RotationTurnsTheTextAboutItsAnchor) {
  TextStyle style{36, true, kInk};
  style.rotationDeg = 90;
  renderer_->DrawText("WHEEL", {240, 100}, style);
  const InkBox ink = FindInk(renderer_->ReadPixels().get());
  ASSERT_GT(ink.count, 0);
  // Unturned, the word is much wider than tall; a quarter turn swaps the two extents.
  EXPECT_GT(ink.maxY - ink.minY, 2 * (ink.maxX - ink.minX));
  EXPECT_NEAR((ink.minX + ink.maxX) / 2.f, 240, 6);
}

TEST_F(OffscreenText, RepeatedLabelsAreRasterisedOnce) {
  std::vector<std::string> words;
  for (int k = 0; k < 50; ++k) words.push_back("word" + std::to_string(k));
  const auto frame = [&] {
    renderer_->Clear(kBackground);
    for (std::size_t k = 0; k < words.size(); ++k) {
      // Five columns and ten rows keep the labels in the frame: the last, k = 49, lands at x = 4 *
      // 90 + 40 = 400, y = 9 * 18 + 10 = 172.
      renderer_->DrawText(words[k], {static_cast<float>(k % 5) * 90 + 40, static_cast<float>(k / 5) * 18 + 10},
                          {16, true, kInk});
    }
    renderer_->Present();
  };
  frame();
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), 50u);
  frame();
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), 50u);
  // A fade or a new colour is applied as the label is drawn; a new size is a new label.
  renderer_->DrawText(words[0], {100, 100}, {16, true, kInk.WithAlpha(0.3f)});
  renderer_->DrawText(words[0], {100, 100}, {16, true, Color::Rgb(200, 0, 0)});
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), 50u);
  renderer_->DrawText(words[0], {100, 100}, {17, true, kInk});
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), 51u);
}

TEST_F(OffscreenText, TextCacheStaysBoundedAndEvictsTheOldest) {
  // Ten labels over the limit push out n0 to n9. A cache that emptied itself when full would hold
  // fewer than the limit afterwards.
  const std::size_t many = FontCacheConst::kMaxTextTextures + 10;
  for (std::size_t k = 0; k < many; ++k) renderer_->DrawText("n" + std::to_string(k), {50, 50}, {12, true, kInk});
  EXPECT_EQ(renderer_->Fonts().CachedTextCount(), FontCacheConst::kMaxTextTextures);
  const std::size_t before = renderer_->Fonts().RasterisedCount();
  renderer_->DrawText("n" + std::to_string(many - 1), {50, 50}, {12, true, kInk});  // newest: still cached
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), before);
  renderer_->DrawText("n0", {50, 50}, {12, true, kInk});  // oldest: was evicted
  EXPECT_EQ(renderer_->Fonts().RasterisedCount(), before + 1);
}

TEST_F(OffscreenText, MeasureUsesTheFontAndScalesFractionalSizes) {
  const Vec2 short24 = renderer_->MeasureText("ab", 24, true);
  const Vec2 long24 = renderer_->MeasureText("abcdef", 24, true);
  EXPECT_GT(long24.x, 2 * short24.x);
  EXPECT_EQ(long24.y, short24.y);
  EXPECT_GT(short24.y, 24 * 0.9f);  // the line height of Noto Sans is above its size
  const Vec2 regular = renderer_->MeasureText("abcdef", 24, false);
  EXPECT_LT(regular.x, long24.x);  // bold glyphs are wider
  const Vec2 doubled = renderer_->MeasureText("abcdef", 48, true);
  EXPECT_NEAR(doubled.x, 2 * long24.x, 0.1f * long24.x);
  const Vec2 fractional = renderer_->MeasureText("abcdef", 24.4f, true);
  // A fractional size scales the whole-size measurement linearly: a width of 80 at 24 becomes 80 *
  // 24.4 / 24 = 81.33.
  EXPECT_NEAR(fractional.x, long24.x * 24.4f / 24, 0.01f);
  EXPECT_EQ(renderer_->MeasureText("", 24, true).x, 0);
}

TEST(OffscreenTextWithoutFonts, SkipsTextEstimatesSizesAndLogsOnce) {
  std::vector<std::string> logged;
  Debugger::SetCapture([&](const std::string& line) { logged.push_back(line); });
  auto renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight, "/nonexistent/fonts");
  ASSERT_NE(renderer, nullptr);
  renderer->Clear(kBackground);
  for (int k = 0; k < 3; ++k) renderer->DrawText("hello", {240, 100}, {30, true, kInk});
  EXPECT_EQ(FindInk(renderer->ReadPixels().get()).count, 0);
  const Vec2 size = renderer->MeasureText("hello", 30, false);
  EXPECT_EQ(size, NullRenderer::EstimateText("hello", 30));
  // The callback refers to the local vector, so it is removed before the ASSERT below, which can
  // leave the test.
  Debugger::SetCapture({});
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("font"), std::string::npos);
}

// Width is 0.6 * size * characters, so "abc" at 20 gives 36. Characters are counted, not UTF-8
// bytes, and empty text keeps its line height.
TEST(NullRendererText, EstimateIsSixTenthsOfTheSizePerCharacter) {
  struct Case {
    const char* text;
    float size;
    Vec2 expected;
  };
  const Case cases[] = {
      {"", 20, {0, 20}},
      {"abc", 20, {36, 20}},
      {"\xC3\xA9t\xC3\xA9", 10, {18, 10}},  // "été": three characters in five bytes
  };
  NullRenderer renderer;
  for (const Case& c : cases) {
    const Vec2 got = renderer.MeasureText(c.text, c.size, true);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.text;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.text;
  }
  EXPECT_EQ(renderer.Width(), LogicalScreen::kWidth);
  EXPECT_FALSE(renderer.SavePng("/tmp/never.png"));
}

}  // namespace
}  // namespace Lumora
