#pragma once
// The orthographic main camera: its view is 10 world units high, centred on the origin,
// over a screen of the logical resolution (origin top-left, y down).
#include "engine/math_types.h"

namespace Lumora {

class Camera {
 public:
  static constexpr float kViewHeight = 10.f;

  // A minimised window reports 0×0: the size is kept at least one pixel so the
  // mapping never divides by zero.
  void SetScreenSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  float PixelsPerUnit() const { return height_ / kViewHeight; }
  float ViewWidth() const { return width_ / PixelsPerUnit(); }

  Vec3 ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {(screen.x - width_ * 0.5f) / ppu, (height_ * 0.5f - screen.y) / ppu, 0};
  }
  Vec2 WorldToScreen(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    return {world.x * ppu + width_ * 0.5f, height_ * 0.5f - world.y * ppu};
  }

 private:
  int width_ = 480, height_ = 800;
};

}  // namespace Lumora
