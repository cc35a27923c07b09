/*
 * Turns the list of cities into a line in map pixels, measures it and paints it as dots. The
 * points are read from the city facts once and kept. The length to a city and the limits in
 * RouteLook are both counted along that same line, so one can be passed as the other.
 */
#include "screens/world_map/route.h"

#include <algorithm>
#include <cmath>

#include "content/cities/city_facts.h"
#include "engine/scene_drawer.h"
#include "screens/world_map/map_projection.h"
#include "storage/const.h"
#include "ui/palette.h"

namespace Lumora::WorldMapArt {
namespace {

constexpr float kDotPitch = 14;  // map pixels from dot to dot
constexpr float kDotRadius = 2.6f;

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

const std::vector<Vec2>& RoutePoints() {
  // A city lands at index w * NUM_SUBWORLD + s, the numbering the pins use too.
  static const std::vector<Vec2> points = [] {
    std::vector<Vec2> at;
    for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w)
      for (int s = 0; s < Const::NUM_SUBWORLD; ++s) {
        const Cities::CityFacts& city = Cities::FactsOf(w, s);
        at.push_back(Project(city.latitude, city.longitude));
      }
    return at;
  }();
  return points;
}

float RouteLengthTo(int cities) {
  const std::vector<Vec2>& points = RoutePoints();
  float length = 0;
  // 0 cities counts as one, and more than there are as all, so the legs stay inside the list.
  const int last = std::clamp(cities, 1, static_cast<int>(points.size())) - 1;
  for (int i = 0; i < last; ++i) length += Distance(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1]);
  return length;
}

float RouteLength() { return RouteLengthTo(static_cast<int>(RoutePoints().size())); }

void PaintRoute(ShapePainter& painter, Vec2 origin, float scale, const RouteLook& look) {
  const std::vector<Vec2>& points = RoutePoints();
  const float drawn = look.drawn < 0 ? RouteLength() : look.drawn;
  // Dots shrink more slowly than the map: 2.6 at scale 1, 1.3 at scale 0.25, and not below 1.2.
  const float radius = std::max(1.2f, kDotRadius * std::sqrt(scale));
  // Route length before this leg. At 20 the next whole pitch is 28, so the first dot falls 8 into
  // the leg.
  float along = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    const float leg = Distance(a, b);
    // Dots at whole pitches along the route, so legs join without a gap or a crowd.
    for (float d = std::ceil(along / kDotPitch) * kDotPitch - along; d < leg; d += kDotPitch) {
      const float at = along + d;
      if (at > drawn) return;
      const Vec2 p = a + (b - a) * (d / leg);
      const Color colour = at <= look.travelled ? Palette::kOrange : Palette::kCream.WithAlpha(0.45f);
      painter.FillCircle({origin.x + p.x * scale, origin.y + p.y * scale}, radius, colour);
    }
    along += leg;
  }
}

}  // namespace Lumora::WorldMapArt
