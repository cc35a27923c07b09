#include "ui/city_art/city_mood.h"

#include <algorithm>
#include <array>

namespace Lumora::CityArt {
namespace {

// The light of the hour, before the world's mood is laid over it. The top of the sky stays
// deep at every hour: the screens' titles and the level's clock are written on it.
struct Hour {
  float at;
  Color top, low, far, near;
  float night;
};
constexpr std::array kHours{
    Hour{0.0f, Color::Rgb(0x1A, 0x34, 0x5A), Color::Rgb(0xFF, 0xD6, 0xA0), Color::Rgb(0x9A, 0x8E, 0xA8),
         Color::Rgb(0x4A, 0x46, 0x62), 0},
    Hour{0.4f, Color::Rgb(0x12, 0x36, 0x60), Color::Rgb(0x92, 0xCC, 0xE6), Color::Rgb(0x7C, 0x9A, 0xB4),
         Color::Rgb(0x3A, 0x4C, 0x66), 0},
    Hour{0.7f, Color::Rgb(0x2A, 0x22, 0x50), Color::Rgb(0xF0, 0x8A, 0x5C), Color::Rgb(0x7A, 0x4E, 0x70),
         Color::Rgb(0x34, 0x24, 0x44), 0.45f},
    Hour{1.0f, Color::Rgb(0x0A, 0x10, 0x2C), Color::Rgb(0x2C, 0x3A, 0x6C), Color::Rgb(0x24, 0x2C, 0x52),
         Color::Rgb(0x12, 0x16, 0x2E), 1},
};

// Each world's mood: the colour its sky leans to, its buildings' shade and its accent.
struct WorldMood {
  Color tint, shade, accent, water;
};
constexpr std::array kWorldMoods{
    WorldMood{Color::Rgb(0xF0, 0x70, 0x40), Color::Rgb(0x5A, 0x22, 0x2E), Color::Rgb(0xF2, 0xC1, 0x4E),
              Color::Rgb(0x1E, 0x4E, 0x5C)},  // Asia: saffron and red
    WorldMood{Color::Rgb(0xE8, 0xA8, 0x38), Color::Rgb(0x5C, 0x36, 0x1C), Color::Rgb(0xF6, 0xD0, 0x6A),
              Color::Rgb(0x24, 0x56, 0x66)},  // Africa: ochre and earth
    WorldMood{Color::Rgb(0x48, 0x96, 0xD8), Color::Rgb(0x1C, 0x2C, 0x48), Color::Rgb(0xC8, 0xE0, 0xF4),
              Color::Rgb(0x18, 0x3C, 0x5E)},  // North America: steel and glass
    WorldMood{Color::Rgb(0x40, 0xC0, 0x90), Color::Rgb(0x12, 0x3E, 0x32), Color::Rgb(0xF8, 0xE0, 0x70),
              Color::Rgb(0x12, 0x4A, 0x50)},  // South America: jade and forest
    WorldMood{Color::Rgb(0xB8, 0x68, 0xD0), Color::Rgb(0x3A, 0x1E, 0x48), Color::Rgb(0xF0, 0xB8, 0xD8),
              Color::Rgb(0x2A, 0x34, 0x5C)},  // Europe: violet and rose
    WorldMood{Color::Rgb(0x30, 0xC8, 0xC8), Color::Rgb(0x10, 0x38, 0x42), Color::Rgb(0xFF, 0x9A, 0x7A),
              Color::Rgb(0x0E, 0x56, 0x66)},  // Oceania: lagoon and coral
};
constexpr float kTintOfSky = 0.3f, kTintOfTop = 0.08f, kShadeOfBuildings = 0.5f;
// Each city of a world turns its world's tint a little further, so neighbours differ.
constexpr float kCityTurn = 0.07f;

Hour HourAt(float t) {
  t = std::clamp(t, 0.f, 1.f);
  size_t i = 1;
  while (i + 1 < kHours.size() && kHours[i].at < t) ++i;
  const Hour& a = kHours[i - 1];
  const Hour& b = kHours[i];
  const float k = (t - a.at) / (b.at - a.at);
  return {t,
          Mix(a.top, b.top, k),
          Mix(a.low, b.low, k),
          Mix(a.far, b.far, k),
          Mix(a.near, b.near, k),
          a.night + (b.night - a.night) * k};
}

}  // namespace

Color Mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

Color WorldColour(int world) { return kWorldMoods.at(static_cast<size_t>(world)).tint; }

Mood MoodOf(int world, int subWorld, float dayTime) {
  const WorldMood& w =
      kWorldMoods.at(static_cast<size_t>(std::clamp(world, 0, static_cast<int>(kWorldMoods.size()) - 1)));
  const Hour hour = HourAt(dayTime);
  // The city's own turn of the tint: towards the accent for the later cities of a world.
  const Color tint = Mix(w.tint, w.accent, kCityTurn * static_cast<float>(subWorld));
  Mood m;
  m.skyTop = Mix(hour.top, tint, kTintOfTop * (1 - hour.night * 0.5f));
  m.skyLow = Mix(hour.low, tint, kTintOfSky);
  m.far = Mix(hour.far, w.shade, kShadeOfBuildings * 0.6f);
  m.near = Mix(hour.near, w.shade, kShadeOfBuildings);
  m.accent = Mix(w.accent, hour.near, hour.night * 0.35f);
  m.water = Mix(Mix(w.water, m.skyLow, 0.25f), hour.near, hour.night * 0.5f);
  m.lit = Color::Rgb(0xFF, 0xD8, 0x7A);
  m.night = hour.night;
  return m;
}

float DayTimeOfLevel(int level, int levelCount) {
  if (levelCount <= 1) return 0;
  return std::clamp(static_cast<float>(level) / static_cast<float>(levelCount - 1), 0.f, 1.f);
}

}  // namespace Lumora::CityArt
