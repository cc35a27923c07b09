#pragma once
// Helpers shared by the renderer tests: reading pixels back and finding the content folder.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math_types.h"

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
