#include "services/ads/house_ad_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene_drawer.h"
#include "ui/palette.h"

namespace Lumora::HouseAdArt {
namespace {

constexpr int kSkyBands = 32;
constexpr int kBuildings = 13;
constexpr int kStars = 18;
constexpr float kHorizon = -190;  // local units below the centre
constexpr Color kSkyTop = Color::Rgb(0x14, 0x1E, 0x3C);
constexpr Color kSkyLow = Color::Rgb(0xF2, 0x8C, 0x5A);
constexpr Color kWater = Color::Rgb(0x12, 0x2C, 0x44);
constexpr Color kBuilding = Color::Rgb(0x24, 0x22, 0x3A);
constexpr Color kBuildingFar = Color::Rgb(0x4A, 0x3C, 0x5E);
constexpr Color kWindow = Color::Rgb(0xFF, 0xD8, 0x7A);

Color Mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

float Ease(float k) {
  k = std::clamp(k, 0.f, 1.f);
  return 1 - (1 - k) * (1 - k) * (1 - k);
}

// A small, fixed sequence of draws from the city's seed (the same every frame).
struct Draws {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

void PaintSky(ShapePainter& p, Vec2 size, float t) {
  const float top = size.y / 2, bandHeight = (top - kHorizon) / kSkyBands;
  // The dusk brightens a little as the sun comes up.
  const float dawn = Ease(t / 6) * 0.25f;
  for (int i = 0; i < kSkyBands; ++i) {
    const float k = static_cast<float>(i) / (kSkyBands - 1);
    p.FillRect({-size.x / 2, top - (static_cast<float>(i) + 1) * bandHeight - 1}, {size.x, bandHeight + 2},
               Mix(kSkyTop, kSkyLow, std::min(1.f, k * k + dawn * k)));
  }
  Draws stars{0x5eedu};
  for (int i = 0; i < kStars; ++i) {
    const Vec2 at{(stars.Next() - 0.5f) * size.x, top - 20 - stars.Next() * 200};
    const float twinkle = 0.45f + 0.45f * std::sin(t * 2.3f + static_cast<float>(i) * 1.7f);
    p.FillCircle(at, 1.6f + stars.Next() * 1.4f, Palette::kStar.WithAlpha(twinkle * (1 - dawn * 2)));
  }
}

void PaintSun(ShapePainter& p, float t) {
  const float y = kHorizon - 40 + Ease(t / 5) * 190;
  p.FillCircle({70, y}, 96, Palette::kOrange.WithAlpha(0.12f));
  p.FillCircle({70, y}, 72, Palette::kOrange.WithAlpha(0.22f));
  p.FillCircle({70, y}, 52, Palette::kStar);
}

void PaintSkyline(ShapePainter& p, Vec2 size, float t, std::uint32_t seed) {
  Draws draws{seed};
  const float width = size.x / kBuildings;
  // A far row first, paler, then the near row that rises building by building.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kBuildings; ++i) {
      const float w = width * (0.7f + draws.Next() * 0.5f);
      const float full = (row == 0 ? 150 : 90) + draws.Next() * (row == 0 ? 130 : 170);
      const float x = -size.x / 2 + (static_cast<float>(i) + (row == 0 ? 0.5f : 0.f)) * width;
      const float rise = Ease((t - 0.3f - static_cast<float>(i) * 0.08f - static_cast<float>(row) * 0.5f) / 1.4f);
      const float h = full * rise;
      if (h <= 1) continue;
      p.FillRect({x, kHorizon}, {w - 4, h}, row == 0 ? kBuildingFar : kBuilding, 3);
      if (row == 1 && draws.Next() > 0.6f) p.FillRect({x + w / 2 - 4, kHorizon + h}, {3, 18 * rise}, kBuilding);
      if (row == 0) continue;
      // Windows light up one by one after the skyline stands.
      for (float wy = kHorizon + 14; wy < kHorizon + h - 12; wy += 22) {
        for (float wx = x + 7; wx < x + w - 14; wx += 13) {
          const float on = t - 1.8f - draws.Next() * 3.f;
          if (on > 0) p.FillRect({wx, wy}, {6, 9}, kWindow.WithAlpha(std::min(1.f, on * 2) * 0.9f));
        }
      }
    }
  }
}

void PaintWater(ShapePainter& p, Vec2 size, float t) {
  p.FillRect({-size.x / 2, -size.y / 2}, {size.x, kHorizon + size.y / 2}, kWater);
  // The sun's glitter on the water, drifting.
  for (int i = 0; i < 9; ++i) {
    const float y = kHorizon - 16 - static_cast<float>(i) * 18;
    const float sway = std::sin(t * 1.6f + static_cast<float>(i)) * 10;
    const float w = 90 - static_cast<float>(i) * 8;
    p.FillRect({70 - w / 2 + sway, y}, {w, 4}, Palette::kOrange.WithAlpha(0.5f - static_cast<float>(i) * 0.045f), 2);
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

std::uint32_t SkylineSeed(std::string_view city) {
  std::uint32_t hash = 2166136261u;
  for (const char c : city) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

void Paint(ShapePainter& painter, Vec2 size, float t, std::uint32_t skyline) {
  PaintSky(painter, size, t);
  PaintSun(painter, t);
  PaintSkyline(painter, size, t, skyline);
  PaintWater(painter, size, t);
  PaintPlane(painter, size, t);
}

}  // namespace Lumora::HouseAdArt
