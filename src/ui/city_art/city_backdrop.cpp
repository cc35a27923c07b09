#include "ui/city_art/city_backdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "storage/level_counts.h"
#include "ui/city_art/city_look.h"
#include "ui/city_art/city_mood.h"
#include "ui/city_art/landmarks.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::CityArt {
namespace {

constexpr int kSkyBands = 40;
constexpr int kStars = 16;
constexpr float kStarlessTop = 100;
constexpr float kReferenceWidth = 480;
// The share of a picture's sky its tallest landmark may reach.
constexpr float kSkyUsed = 0.92f;
// The back row of ordinary buildings at its tallest, in landmark units (see PaintBlocks).
constexpr float kTallestBlock = 170;
// The sky keeps its top colour longer than a straight blend would: the titles stay on deep sky.
constexpr float kSkyCurve = 1.7f;
// A picture's horizon sits higher than a screen's: there is no wheel in front of it.
constexpr float kPictureHorizon = 0.16f;

// A fixed sequence of draws from a city's number: the same buildings every time.
struct Draws {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// How high the city reaches above the horizon, in landmark units.
float TallestOf(const CityLook& look) {
  float tallest = kTallestBlock * look.blockHeight;
  for (const Placed& placed : look.landmarks) tallest = std::max(tallest, ReachOf(placed.what) * placed.scale);
  return tallest;
}

void PaintSky(ShapePainter& p, Vec2 size, float horizon, const Mood& m) {
  const float top = size.y / 2, band = (top - horizon) / kSkyBands;
  for (int i = 0; i < kSkyBands; ++i) {
    const float k = std::pow((static_cast<float>(i) + 0.5f) / kSkyBands, kSkyCurve);
    p.FillRect({-size.x / 2, top - (static_cast<float>(i) + 1) * band - 1}, {size.x, band + 2},
               Mix(m.skyTop, m.skyLow, k));
  }
  if (m.night < 0.5f) return;
  Draws stars{0x5eedu};
  for (int i = 0; i < kStars; ++i) {
    // Never behind a screen's title, which is written on the top of the sky.
    const Vec2 at{(stars.Next() - 0.5f) * size.x, top - kStarlessTop - stars.Next() * (top - horizon) * 0.45f};
    p.FillCircle(at, 1.2f + stars.Next() * 1.2f, Color::Rgb(0xFF, 0xF1, 0xB8).WithAlpha((m.night - 0.5f) * 1.4f));
  }
}

// The ordinary buildings: a paler back row and a darker front row, lower than the landmarks.
void PaintBlocks(ShapePainter& p, const CityLook& look, const Ground& g, const Mood& m, std::uint32_t seed, float rise,
                 int row) {
  Draws draws{seed + static_cast<std::uint32_t>(row) * 7919u};
  const int count = std::max(1, look.blocks);
  const float width = (g.right - g.left) / static_cast<float>(count);
  const Color c = row == 0 ? m.far : m.near;
  const float tallest = (row == 0 ? kTallestBlock : 95.f) * look.blockHeight * g.unit;
  for (int i = 0; i < count; ++i) {
    const float w = width * (0.75f + draws.Next() * 0.45f);
    const float h = tallest * (0.45f + draws.Next() * 0.55f) * rise;
    const float x = g.left + (static_cast<float>(i) + (row == 0 ? 0.4f : 0.f) + draws.Next() * 0.2f) * width;
    // Cut to the picture's sides, so a small picture's last building stays inside its frame.
    const float from = std::max(x, g.left), to = std::min(x + w - 3 * g.unit, g.right);
    if (h < 1 || to <= from) continue;
    p.FillRect({from, g.horizon}, {to - from, h}, c, 2 * g.unit);
    if (row == 1 && m.night > 0.3f && h > 40 * g.unit) {
      // A few lit windows; their places come from the same draws every time.
      const Color lit = m.lit.WithAlpha(0.8f * std::min(1.f, (m.night - 0.3f) * 2.5f));
      for (float wy = g.horizon + 12 * g.unit; wy < g.horizon + h - 12 * g.unit; wy += 20 * g.unit)
        if (draws.Next() > 0.45f) {
          const float wx = x + w * (0.2f + draws.Next() * 0.4f);
          if (wx >= from && wx + 5 * g.unit <= to) p.FillRect({wx, wy}, {5 * g.unit, 7 * g.unit}, lit);
        }
    }
  }
}

void PaintWater(ShapePainter& p, Vec2 size, const Ground& g, const Mood& m, bool water) {
  const float bottom = -size.y / 2;
  p.FillRect({-size.x / 2, bottom}, {size.x, g.horizon - bottom}, water ? m.water : Mix(m.near, m.far, 0.2f));
  if (!water) return;
  // The sky's light lies on the water in a few long strokes.
  for (int i = 0; i < 5; ++i) {
    const float y = g.horizon - (8 + static_cast<float>(i) * 11) * g.unit;
    if (y < bottom) break;
    const float w = (220 - static_cast<float>(i) * 30) * g.unit, x = ((i % 2) ? -60.f : 40.f) * g.unit;
    p.FillRect({x - w / 2, y}, {w, 2.5f * g.unit}, m.skyLow.WithAlpha(0.35f - static_cast<float>(i) * 0.05f), g.unit);
  }
}

}  // namespace

void Paint(ShapePainter& painter, Vec2 size, const CityScene& scene, float horizonShare) {
  const CityLook& look = LookOf(scene.world, scene.subWorld);
  const Mood mood = MoodOf(scene.world, scene.subWorld, scene.dayTime);
  // Landmarks keep their proportions in a small picture of any shape (a postcard, a page), and
  // a wide, low one draws the city smaller when its tallest would stand out of the sky.
  const float sky = size.y * (1 - horizonShare) * kSkyUsed;
  const Ground ground{-size.y / 2 + size.y * horizonShare, -size.x / 2, size.x / 2,
                      std::min(std::min(size.x, size.y) / kReferenceWidth, sky / TallestOf(look))};
  const auto seed = static_cast<std::uint32_t>(scene.world * 5 + scene.subWorld + 1) * 2654435761u;
  PaintSky(painter, size, ground.horizon, mood);
  if (scene.behindSkyline) scene.behindSkyline(painter);
  PaintLand(painter, look.land, ground, mood);
  PaintBlocks(painter, look, ground, mood, seed, scene.rise, 0);
  // The landmarks stand in front of the ordinary buildings and rise with them.
  Ground risen = ground;
  risen.horizon = ground.horizon - (1 - std::clamp(scene.rise, 0.f, 1.f)) * 360 * ground.unit;
  PaintBlocks(painter, look, ground, mood, seed, scene.rise, 1);
  for (const Placed& placed : look.landmarks) PaintLandmark(painter, placed, risen, mood);
  PaintWater(painter, size, ground, mood, look.water);
}

CityScene SceneAt(int world, int subWorld, float dayTime) {
  CityScene scene;
  scene.world = world;
  scene.subWorld = subWorld;
  scene.dayTime = dayTime;
  return scene;
}

CityScene SceneOfLevel(int world, int subWorld, int level) {
  return SceneAt(world, subWorld, DayTimeOfLevel(level, Utils::GetNumLevels(world, subWorld)));
}

GameObject* MakePicture(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const CityScene& scene) {
  using namespace UiBuilder;
  constexpr float kFrame = 6;
  GameObject* picture = MakePanel(parent, name, centre, size + Vec2{kFrame * 2, kFrame * 2}, Palette::kWhite, 10);
  GameObject* art =
      MakePanel(picture, name + "Art", {0, 0}, size, MoodOf(scene.world, scene.subWorld, scene.dayTime).skyTop, 0);
  art->GetComponent<Image>()->paint = [scene, size](ShapePainter& p) { Paint(p, size, scene, kPictureHorizon); };
  return picture;
}

GameObject* MakeBackdrop(GameObject* canvas, const CityScene& scene) {
  using namespace UiBuilder;
  GameObject* backdrop =
      MakePanel(canvas, "CityBackdrop", {kScreenWidth / 2, kScreenHeight / 2}, {kScreenWidth, kScreenHeight},
                MoodOf(scene.world, scene.subWorld, scene.dayTime).skyTop, 0);
  backdrop->GetComponent<Image>()->paint = [scene](ShapePainter& p) { Paint(p, {kScreenWidth, kScreenHeight}, scene); };
  return backdrop;
}

}  // namespace Lumora::CityArt
