// A city's picture on a card (the arrival and stamp cards' postcards, a journal's page) stays
// inside its white frame: every city at every hour, drawn alone on a plain canvas and read
// back, leaves every pixel outside the frame the canvas's own colour. Hills, the last
// building of a row and the tallest towers once spilled onto the card around them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "config/settings.h"
#include "engine/engine.h"
#include "engine/memory_prefs_store.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "platform/desktop/sdl_renderer.h"
#include "storage/const.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr Color kCanvas = Color::Rgb(0x10, 0xC8, 0x20);  // a green no city's picture is made of
constexpr float kFrame = 6;                              // MakePicture's white border
constexpr Vec2 kCentre{240, 400};

struct CityPictureFrame : ::testing::Test {
  CityPictureFrame() {
    if (const char* dir = std::getenv("LUMORA_CONTENT_DIR")) Settings::Current().contentDir = dir;
    else Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
    engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
    canvas = UiBuilder::MakeCanvas(engine);
  }

  // Pixels outside the picture's frame (a pixel's margin for the edges' smoothing) that are not
  // the canvas's colour.
  int PixelsOutside(Vec2 size) {
    SceneDrawer::Draw(engine, *renderer, kCanvas);
    const UniqueSurface surface = renderer->ReadPixels();
    if (!surface) return -1;
    const Vec2 half{size.x / 2 + kFrame + 1, size.y / 2 + kFrame + 1};
    int outside = 0;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        const bool inFrame = std::abs(static_cast<float>(x) + 0.5f - kCentre.x) <= half.x &&
                             std::abs(static_cast<float>(y) + 0.5f - kCentre.y) <= half.y;
        if (inFrame) continue;
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(p);
        std::uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        if (r != 0x10 || g != 0xC8 || b != 0x20) ++outside;
      }
    }
    return outside;
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  GameObject* canvas = nullptr;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                                       Settings::Current().contentDir / "fonts");
};

TEST_F(CityPictureFrame, EveryCityAtEveryHourStaysInsideItsFrame) {
  ASSERT_NE(renderer, nullptr);
  // The arrival card's postcard, the stamp card's and a journal page's.
  const Vec2 sizes[] = {{310, 170}, {300, 180}, {384, 216}};
  const float hours[] = {0, 0.5f, 1};
  for (int city = 0; city < Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD; ++city) {
    for (const Vec2 size : sizes) {
      for (const float hour : hours) {
        GameObject* picture =
            CityArt::MakePicture(canvas, "Picture", kCentre, size,
                                 CityArt::SceneAt(city / Const::NUM_SUBWORLD, city % Const::NUM_SUBWORLD, hour));
        EXPECT_EQ(PixelsOutside(size), 0) << "city " << city << ", " << size.x << "x" << size.y << ", hour " << hour;
        engine.Destroy(picture);
        engine.Step(0);
      }
    }
  }
}

}  // namespace
}  // namespace Lumora
