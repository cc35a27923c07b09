// Labels drawn from the label atlas in the same geometry submission as the shapes around them
// look as labels copied from textures of their own do, in far fewer draw calls; the atlas
// copes with a full page, a label larger than a page and a renderer that lost its textures.
// Drawn with SDL's software renderer on a surface, as a GPU window would draw them (meshes
// and textured triangles straight onto the target).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/font_cache.h"
#include "platform/desktop/label_atlas.h"
#include "platform/desktop/sdl_context.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {

constexpr Color kTile = RenderTest::TestBoard::kTile;
constexpr Color kInk = RenderTest::TestBoard::kInk;

// A board of shadowed tiles with letters, a title, tilted and fading labels at several sizes
// over a translucent wheel, and a swipe line.
void DrawBoard(Renderer& r) {
  r.Clear(Color::Rgb(32, 44, 84));
  r.DrawText("LEVEL 12", {240, 20}, {26, true, Color::Rgb(255, 255, 255)});
  RenderTest::DrawTiles(r, [](int k) { return k % 3 != 1; });
  r.FillCircle({240, 600}, 140, kTile.WithAlpha(0.9f));
  r.StrokeCircle({240, 600}, 140, 4, Color::Rgb(255, 255, 255, 0.8f));
  const char* letters[] = {"W", "H", "E", "E", "L", "S"};
  for (int k = 0; k < 6; ++k) {
    const float angle = static_cast<float>(k) * 60.f;
    const float rad = angle * 3.14159265f / 180.f;
    const Vec2 at{240 + 95 * std::sin(rad), 600 - 95 * std::cos(rad)};
    r.FillCircle(at, 28, Color::Rgb(255, 140, 60));
    TextStyle tilted{40, true, Color::Rgb(255, 255, 255)};
    tilted.rotationDeg = k % 2 ? 8.f : -6.f;  // the board tilts its labels a little
    r.DrawText(letters[k], at, tilted);
  }
  r.DrawText("+25", {240, 600}, {18.4f, false, Color::Rgb(200, 60, 60, 0.5f)});  // fading, between sizes
  r.DrawText("Find every word", {240, 770}, {14, false, Color::Rgb(220, 220, 240)});
  std::vector<Vec2> swipe;
  for (int k = 0; k < 30; ++k)
    swipe.push_back({150 + static_cast<float>(k) * 6, 600 + 40 * std::sin(static_cast<float>(k) * 0.3f)});
  r.DrawPolyline(swipe, 10, Color::Rgb(255, 190, 60));
  r.FillPolygon({{400, 700}, {440, 760}, {360, 760}}, kInk);
}

// A software renderer on a surface and an SdlRenderer drawing meshes straight onto it.
struct MeshTarget {
  MeshTarget() {
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, LogicalScreen::kWidth, LogicalScreen::kHeight, 32, SDL_PIXELFORMAT_RGB888);
    native = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (native) {
      renderer = SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                              RenderTest::FontDir(), WindowShapes::Meshes);
    }
  }
  ~MeshTarget() {
    renderer.reset();
    if (native) SDL_DestroyRenderer(native);
    if (surface) SDL_FreeSurface(surface);
  }
  MeshTarget(const MeshTarget&) = delete;
  MeshTarget& operator=(const MeshTarget&) = delete;

  SDL_Surface* surface = nullptr;
  SDL_Renderer* native = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

struct Frame {
  UniqueSurface pixels;
  int drawCalls = 0;
};

Frame DrawFrame(SdlRenderer& renderer, void (*draw)(Renderer&)) {
  draw(renderer);
  Frame frame{renderer.ReadPixels(), 0};
  renderer.Present();
  frame.drawCalls = renderer.LastFrameDrawCalls();
  return frame;
}

// The wheel's tilted letters sit in these circles (see DrawBoard).
bool InWheelLetter(int x, int y) {
  for (int k = 0; k < 6; ++k) {
    const float rad = static_cast<float>(k) * 60.f * 3.14159265f / 180.f;
    const float dx = static_cast<float>(x) - (240 + 95 * std::sin(rad)),
                dy = static_cast<float>(y) - (600 - 95 * std::cos(rad));
    if (dx * dx + dy * dy <= 30.f * 30.f) return true;
  }
  return false;
}

// How far two frames are apart, inside and outside the tilted letters.
struct Difference {
  int pixels = 0;                   // pixels whose colour differs at all
  int maxOutside = 0;               // largest channel step outside the tilted letters
  long long inkInside[2] = {0, 0};  // summed brightness inside them, per frame
};
Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
  Difference d;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const RenderTest::Rgba p = RenderTest::PixelAt(a, x, y), q = RenderTest::PixelAt(b, x, y);
      const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.pixels += most > 0;
      if (InWheelLetter(x, y)) {
        d.inkInside[0] += p.r + p.g + p.b;
        d.inkInside[1] += q.r + q.g + q.b;
      } else {
        d.maxOutside = std::max(d.maxOutside, most);
      }
    }
  }
  if (const char* dir = std::getenv("LUMORA_ATLAS_PNG_DIR")) {  // to look at the two frames
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    IMG_SavePNG(const_cast<SDL_Surface*>(a), (std::string(dir) + "/" + name + "_copies.png").c_str());
    IMG_SavePNG(const_cast<SDL_Surface*>(b), (std::string(dir) + "/" + name + "_atlas.png").c_str());
  }
  return d;
}

// Draws the board with labels copied one by one, then from the atlas, on fresh renderers.
struct BothWays {
  Frame copies, atlas;
};
template <class Target>
BothWays DrawBothWays() {
  BothWays both;
  Target one, other;
  if (!one.renderer || !other.renderer) return both;
  one.renderer->SetTextAtlas(false);
  both.copies = DrawFrame(*one.renderer, DrawBoard);
  both.atlas = DrawFrame(*other.renderer, DrawBoard);
  return both;
}

TEST(TextAtlas, LabelsJoinTheShapesAroundThemInOneSubmission) {
  const BothWays both = DrawBothWays<MeshTarget>();
  ASSERT_NE(both.atlas.pixels, nullptr);
  // 25 labels, each a copy of its own between 23 runs of shapes; from the atlas the whole
  // board is one run (the swipe line is opaque, so it needs no layer of its own).
  EXPECT_EQ(both.copies.drawCalls, 25 + 23);
  EXPECT_EQ(both.atlas.drawCalls, 1);
}

// SDL's software renderer draws an upright textured quad as a rectangle copy, exactly as it
// copies a label of its own; shapes sampling the atlas's white block go through its textured
// triangle filler, which rounds a step differently; tilted labels through it are sampled
// nearest-pixel where a turned copy of its own is smoothed, so there only the ink is compared.
TEST(TextAtlas, OnSdlsSoftwareRendererTheBoardLooksTheSame) {
  const BothWays both = DrawBothWays<MeshTarget>();
  ASSERT_NE(both.copies.pixels, nullptr);
  ASSERT_NE(both.atlas.pixels, nullptr);
  const Difference d = Compare(both.copies.pixels.get(), both.atlas.pixels.get());
  EXPECT_LE(d.maxOutside, 6) << d.pixels << " pixels differ";
  EXPECT_NEAR(static_cast<double>(d.inkInside[1]), static_cast<double>(d.inkInside[0]),
              0.01 * static_cast<double>(d.inkInside[0]));
}

// The GPU path as this machine has it: SDL's OpenGL renderer on Mesa's software OpenGL, on
// SDL's off-screen video driver (no display needed). Skipped where no OpenGL can be had.
struct GlTarget {
  GlTarget() {
    if (!video.Ok()) return;
    window = SDL_CreateWindow("atlas", 0, 0, LogicalScreen::kWidth, LogicalScreen::kHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    native = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (!native || SDL_GetRendererInfo(native, &info) != 0 ||
        std::string(info.name).find("opengl") == std::string::npos)
      return;
    renderer =
        SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight, RenderTest::FontDir());
  }
  ~GlTarget() {
    renderer.reset();
    if (native) SDL_DestroyRenderer(native);
    if (window) SDL_DestroyWindow(window);
  }
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  RenderTest::ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"};
  SdlSubsystem video{SDL_INIT_VIDEO};
  SDL_Window* window = nullptr;
  SDL_Renderer* native = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST(TextAtlas, OnOpenGlTheBoardIsTheSameToOneStep) {
  if (RenderTest::kSanitizedBuild) GTEST_SKIP() << "OpenGL is not drawn on in sanitizer builds";
  const BothWays both = DrawBothWays<GlTarget>();
  if (!both.copies.pixels || !both.atlas.pixels) GTEST_SKIP() << "no OpenGL renderer here";
  const Difference d = Compare(both.copies.pixels.get(), both.atlas.pixels.get());
  // The same triangles sampled from the same texels, smoothly, tilted letters included: at
  // most float rounding in where a corner lands.
  EXPECT_LE(d.maxOutside, 1);
  EXPECT_LE(d.pixels, 200) << "of " << LogicalScreen::kWidth * LogicalScreen::kHeight;
  EXPECT_NEAR(static_cast<double>(d.inkInside[1]), static_cast<double>(d.inkInside[0]),
              0.001 * static_cast<double>(d.inkInside[0]));
  EXPECT_EQ(both.copies.drawCalls, 25 + 23);
  EXPECT_EQ(both.atlas.drawCalls, 1);
}

// A label too long for a page, between two shapes.
void DrawHugeLabel(Renderer& r) {
  r.Clear(Color::Rgb(250, 245, 230));
  r.FillCircle({60, 100}, 40, kInk);
  r.DrawText("WWWWWWWWWWWWWW", {240, 300}, {160, true, kInk});
  r.FillCircle({420, 500}, 40, kInk);
}

TEST(TextAtlas, ALabelLargerThanAPageIsCopiedOnItsOwn) {
  MeshTarget copies, atlas;
  ASSERT_NE(atlas.renderer, nullptr);
  copies.renderer->SetTextAtlas(false);
  const Frame before = DrawFrame(*copies.renderer, DrawHugeLabel);
  const Frame after = DrawFrame(*atlas.renderer, DrawHugeLabel);
  ASSERT_NE(atlas.renderer->Atlas(), nullptr);
  EXPECT_EQ(atlas.renderer->Atlas()->UploadCount(), 0u) << "wider than a page: not uploaded";
  EXPECT_EQ(after.drawCalls, 3) << "shape, label, shape";
  EXPECT_EQ(Compare(before.pixels.get(), after.pixels.get()).pixels, 0);
}

TEST(TextAtlas, ARendererThatLostItsTexturesDrawsTheSameFrameAgain) {
  MeshTarget target;
  ASSERT_NE(target.renderer, nullptr);
  const Frame first = DrawFrame(*target.renderer, DrawBoard);
  const std::size_t uploads = target.renderer->Atlas()->UploadCount();
  const std::size_t rasterised = target.renderer->Fonts().RasterisedCount();
  DrawBoard(*target.renderer);  // half a frame gathered when the device goes
  target.renderer->RecreateTextures();
  EXPECT_EQ(target.renderer->Atlas()->PageCount(), 0u);
  const Frame again = DrawFrame(*target.renderer, DrawBoard);
  EXPECT_EQ(Compare(first.pixels.get(), again.pixels.get()).pixels, 0);
  EXPECT_EQ(target.renderer->Atlas()->PageCount(), 1u);
  EXPECT_EQ(target.renderer->Atlas()->UploadCount(), 2 * uploads) << "every label uploaded again";
  EXPECT_EQ(target.renderer->Fonts().RasterisedCount(), rasterised) << "from the coverage kept, not rasterised again";
  EXPECT_EQ(again.drawCalls, 1);
}

// A label of its own size with some ink, as the font cache would hand it over.
TextImage Label(std::uint64_t id, int w, int h) {
  TextImage text{w, h, id, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 200),
                 nullptr};
  return text;
}

TEST(TextAtlas, AFullAtlasAddsPagesThenEmptiesTheOneUsedLeastRecently) {
  MeshTarget target;
  ASSERT_NE(target.native, nullptr);
  LabelAtlas atlas(target.native);
  int emptied = 0;
  atlas.SetBeforeEmptyingPage([&] { ++emptied; });
  // Labels so large that a page holds one (two side by side or one below another do not fit).
  const int big = atlas.PageSize() / 2 + 50;
  std::vector<TextImage> labels;
  for (std::uint64_t id = 1; id <= LabelAtlasConst::kMaxPages + 1; ++id) labels.push_back(Label(id, big, big));
  std::vector<SDL_Texture*> pages;
  for (std::size_t k = 0; k < LabelAtlasConst::kMaxPages; ++k) {
    const auto quad = atlas.Find(labels[k]);
    ASSERT_TRUE(quad);
    pages.push_back(quad->page);
    atlas.NextFrame();
  }
  EXPECT_EQ(atlas.PageCount(), LabelAtlasConst::kMaxPages);
  EXPECT_EQ(emptied, 0);
  ASSERT_TRUE(atlas.Find(labels[0]));  // the first page is used again: the second is now the oldest
  atlas.NextFrame();
  const auto newcomer = atlas.Find(labels.back());
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(emptied, 1) << "what was gathered is drawn before a page is emptied";
  EXPECT_EQ(atlas.PageCount(), LabelAtlasConst::kMaxPages);
  EXPECT_EQ(newcomer->page, pages[1]);
  const std::size_t uploads = atlas.UploadCount();
  EXPECT_TRUE(atlas.Find(labels[0]));
  EXPECT_EQ(atlas.UploadCount(), uploads) << "still on its page";
  EXPECT_TRUE(atlas.Find(labels[1]));
  EXPECT_EQ(atlas.UploadCount(), uploads + 1) << "its page was emptied: uploaded again";
}

TEST(TextAtlas, LabelsOfManySizesShareAPageAndKeepTheirOwnTexels) {
  MeshTarget target;
  ASSERT_NE(target.native, nullptr);
  LabelAtlas atlas(target.native);
  std::vector<TextImage> labels;
  for (std::uint64_t id = 1; id <= 120; ++id) {
    labels.push_back(Label(id, 8 + static_cast<int>(id * 7 % 90), 10 + static_cast<int>(id % 6) * 9));
  }
  std::vector<AtlasRect> placed;
  const auto size = static_cast<float>(atlas.PageSize());
  for (const TextImage& label : labels) {
    const auto quad = atlas.Find(label);
    ASSERT_TRUE(quad);
    const AtlasRect r{static_cast<int>(std::lround(quad->u0 * size)), static_cast<int>(std::lround(quad->v0 * size)),
                      static_cast<int>(std::lround((quad->u1 - quad->u0) * size)),
                      static_cast<int>(std::lround((quad->v1 - quad->v0) * size))};
    EXPECT_EQ(r.w, label.width);
    EXPECT_EQ(r.h, label.height);
    // Its gutter included, it touches neither another label nor the white block.
    EXPECT_TRUE(r.x >= LabelAtlasConst::kGutter + LabelAtlasConst::kWhiteBlock ||
                r.y >= LabelAtlasConst::kGutter + LabelAtlasConst::kWhiteBlock);
    for (const AtlasRect& o : placed) {
      const bool apart =
          r.x + r.w + 2 * LabelAtlasConst::kGutter <= o.x || o.x + o.w + 2 * LabelAtlasConst::kGutter <= r.x ||
          r.y + r.h + 2 * LabelAtlasConst::kGutter <= o.y || o.y + o.h + 2 * LabelAtlasConst::kGutter <= r.y;
      EXPECT_TRUE(apart);
    }
    placed.push_back(r);
  }
  EXPECT_EQ(atlas.PageCount(), 1u);
  EXPECT_EQ(atlas.UploadCount(), labels.size());
}

}  // namespace
}  // namespace Lumora
