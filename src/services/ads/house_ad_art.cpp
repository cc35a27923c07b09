/*
 * Draws one moment of the spot from its time alone, keeping no state between frames. The sun is
 * handed to the city painter as a callback for the layer behind the skyline, while the glitter and
 * the plane are painted afterwards and so lie on top. Sun, glitter and city share one water line,
 * measured from the picture's centre.
 */
#include "services/ads/house_ad_art.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_drawer.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/palette.h"

namespace Lumora::HouseAdArt {
namespace {

constexpr float kHorizon = -190;  // local units below the centre
constexpr float kSunX = 70;
// The sky goes from late dusk towards the evening's glow as the sun comes up.
constexpr float kDuskFrom = 0.9f, kDuskTo = 0.72f;

// Cubic ease-out, quick at first and slow at the end: 0.5 gives 1 - 0.125 = 0.875. The clamp lets
// callers pass times before a movement starts or after it ends.
float Ease(float k) {
  k = std::clamp(k, 0.f, 1.f);
  return 1 - (1 - k) * (1 - k) * (1 - k);
}

void PaintSun(ShapePainter& p, float t) {
  // Climbs from -230 at the start to -40 after five seconds, then stays.
  const float y = kHorizon - 40 + Ease(t / 5) * 190;
  p.FillCircle({kSunX, y}, 96, Palette::kOrange.WithAlpha(0.12f));
  p.FillCircle({kSunX, y}, 72, Palette::kOrange.WithAlpha(0.22f));
  p.FillCircle({kSunX, y}, 52, Palette::kStar);
}

void PaintGlitter(ShapePainter& p, float t) {
  // The sun's glitter on the water, drifting.
  for (int i = 0; i < 9; ++i) {
    const float y = kHorizon - 16 - static_cast<float>(i) * 18;
    const float sway = std::sin(t * 1.6f + static_cast<float>(i)) * 10;
    const float w = 90 - static_cast<float>(i) * 8;
    p.FillRect({kSunX - w / 2 + sway, y}, {w, 4}, Palette::kOrange.WithAlpha(0.5f - static_cast<float>(i) * 0.045f), 2);
  }
}

void PaintPlane(ShapePainter& p, Vec2 size, float t) {
  const float x = -size.x / 2 - 40 + std::fmod(t * 55, size.x + 80);
  const float y = 95 + std::sin(t * 0.9f) * 10;
  p.Polyline({{x - 150, y - 14}, {x - 20, y - 2}}, 2, Palette::kSoftWhite.WithAlpha(0.35f));
  p.FillPolygon({{x + 18, y}, {x - 16, y + 6}, {x - 16, y - 6}}, Palette::kCream);
  p.FillPolygon({{x - 2, y}, {x - 12, y + 16}, {x - 16, y + 14}, {x - 8, y}}, Palette::kCream);
  p.FillPolygon({{x - 2, y}, {x - 12, y - 16}, {x - 16, y - 14}, {x - 8, y}}, Palette::kCream);
}

}  // namespace

void Paint(ShapePainter& painter, Vec2 size, float t, int world, int subWorld) {
  CityArt::CityScene scene = CityArt::SceneAt(world, subWorld, kDuskFrom + (kDuskTo - kDuskFrom) * Ease(t / 6));
  scene.rise = Ease((t - 0.3f) / 1.4f);
  scene.behindSkyline = [t](ShapePainter& p) { PaintSun(p, t); };
  // The city painter takes the water line as a share of the height from the bottom: at a height of
  // 800 this is 210 / 800, about 0.26.
  CityArt::Paint(painter, size, scene, (size.y / 2 + kHorizon) / size.y);
  PaintGlitter(painter, t);
  PaintPlane(painter, size, t);
}

}  // namespace Lumora::HouseAdArt
