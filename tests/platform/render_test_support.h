#pragma once
// Helpers shared by the renderer tests: reading pixels back and finding the content folder.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math_types.h"
#include "engine/renderer.h"

namespace Lumora::RenderTest {

struct Rgba {
  int r, g, b, a;
};

// A pixel of an RGBA32 surface.
inline Rgba PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * surface->format->BytesPerPixel), surface->format, &r, &g, &b,
              &a);
  return {r, g, b, a};
}

// What a red shape drawn on white covers of a box of pixels: its area in pixels and the centre
// of that area (pixel x spans x .. x + 1).
struct Coverage {
  float area = 0, centreX = 0, centreY = 0;
};
inline Coverage RedCoverageOf(const SDL_Surface* surface, int x0, int y0, int x1, int y1) {
  Coverage c;
  float momentX = 0, momentY = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float covered = 1.f - static_cast<float>(PixelAt(surface, x, y).g) / 255.f;
      c.area += covered;
      momentX += covered * (static_cast<float>(x) + 0.5f);
      momentY += covered * (static_cast<float>(y) + 0.5f);
    }
  }
  if (c.area > 0) c.centreX = momentX / c.area, c.centreY = momentY / c.area;
  return c;
}

// The board the batching tests draw on: 24 shadowed tiles in a grid, a letter on those the
// predicate picks.
struct TestBoard {
  static constexpr Color kTile = Color::Rgb(245, 240, 228);
  static constexpr Color kShadow = Color::Rgb(20, 30, 60, 0.6f);
  static constexpr Color kInk = Color::Rgb(40, 40, 60);
};
inline void DrawTiles(Renderer& r, bool (*lettered)(int tile)) {
  for (int k = 0; k < 24; ++k) {
    const float x = 30 + static_cast<float>(k % 6) * 70, y = 40 + static_cast<float>(k / 6) * 70;
    r.FillRect({x + 2, y + 4, 56, 56}, TestBoard::kShadow, 8);
    r.FillRect({x, y, 56, 56}, TestBoard::kTile, 8);
    if (lettered(k))
      r.DrawText(std::string(1, static_cast<char>('A' + k)), {x + 28, y + 28}, {30, true, TestBoard::kInk});
  }
}

// Mesa's OpenGL, which SDL loads and unloads again, leaves allocations that LeakSanitizer
// reports from modules already gone when it looks (so no suppression can name them): the
// cases drawn on OpenGL are skipped in sanitizer builds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

inline std::filesystem::path FontDir() {
  if (const char* dir = std::getenv("LUMORA_CONTENT_DIR")) return std::filesystem::path(dir) / "fonts";
  return std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR) / "fonts";
}

// Sets an environment variable (or removes it when value is empty) for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace Lumora::RenderTest
