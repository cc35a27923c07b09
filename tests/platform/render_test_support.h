#pragma once
// Helpers shared by the renderer tests: reading pixels back and finding the content folder.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/math_types.h"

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
