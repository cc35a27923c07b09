// Meshes gathered into one submission per run draw exactly what one submission per shape
// draws, in far fewer calls. Drawn with SDL's software renderer on a surface, as a GPU window
// would draw them (meshes straight onto the target).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/sdl_renderer.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {

constexpr Color kTile = RenderTest::TestBoard::kTile;
constexpr Color kInk = RenderTest::TestBoard::kInk;

// A board of shadowed tiles with letters, a translucent wheel with a ring, a swipe line.
void DrawBoard(Renderer& r) {
  r.Clear(Color::Rgb(32, 44, 84));
  RenderTest::DrawTiles(r, [](int k) { return k % 5 == 0; });
  r.FillCircle({240, 600}, 140, kTile.WithAlpha(0.9f));
  r.StrokeCircle({240, 600}, 140, 4, Color::Rgb(255, 255, 255, 0.8f));
  std::vector<Vec2> swipe;
  for (int k = 0; k < 30; ++k)
    swipe.push_back({150 + static_cast<float>(k) * 6, 600 + 40 * std::sin(static_cast<float>(k) * 0.3f)});
  r.DrawPolyline(swipe, 10, Color::Rgb(255, 190, 60));
  r.DrawPolyline(swipe, 4, Color::Rgb(255, 255, 255, 0.5f));
  r.FillPolygon({{400, 700}, {440, 760}, {360, 760}}, kInk);
}

struct Drawn {
  std::vector<std::uint8_t> pixels;
  std::string png;
  int drawCalls = 0;
};

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Drawn DrawWith(bool batching) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, LogicalScreen::kWidth, LogicalScreen::kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* native = SDL_CreateSoftwareRenderer(surface);
  Drawn drawn;
  {
    const auto renderer = SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                       RenderTest::FontDir(), WindowShapes::Meshes);
    EXPECT_NE(renderer, nullptr);
    if (!renderer) return drawn;
    renderer->SetBatching(batching);
    // Labels stay copies of their own here, so runs of shapes are compared with shapes alone
    // (labels drawn in the runs from the atlas: render_text_atlas_test).
    renderer->SetTextAtlas(false);
    DrawBoard(*renderer);
    const UniqueSurface pixels = renderer->ReadPixels();
    const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
    drawn.pixels.assign(bytes, bytes + pixels->pitch * pixels->h);
    const auto file = std::filesystem::temp_directory_path() / ("lumora_batching_" + std::to_string(batching) + ".png");
    EXPECT_TRUE(renderer->SavePng(file));
    drawn.png = FileBytes(file);
    std::filesystem::remove(file);
    renderer->Present();
    drawn.drawCalls = renderer->LastFrameDrawCalls();
  }
  SDL_DestroyRenderer(native);
  SDL_FreeSurface(surface);
  return drawn;
}

TEST(RenderBatching, OneSubmissionPerRunDrawsTheSamePixelsAsOnePerShape) {
  const Drawn perShape = DrawWith(false), batched = DrawWith(true);
  ASSERT_FALSE(batched.pixels.empty());
  EXPECT_TRUE(batched.pixels == perShape.pixels) << "the batched frame differs";
  EXPECT_FALSE(batched.png.empty());
  EXPECT_EQ(batched.png, perShape.png);
  // Five letters split the shapes into six runs; the see-through line is drawn into its layer
  // (one run) and copied back (one copy); the triangle after it is a run of its own.
  EXPECT_EQ(batched.drawCalls, 5 + 6 + 2 + 1);
  EXPECT_GT(perShape.drawCalls, 90);
}

}  // namespace
}  // namespace Lumora
