#pragma once
// The journey's route on the drawn map: from Jakarta, city by city in the order they are
// played, to Christchurch, as a dotted line.
#include <vector>

#include "engine/math_types.h"

namespace Lumora {
class ShapePainter;
}

namespace Lumora::WorldMapArt {

// Every city's place on the map (map pixels), in the order of the journey.
const std::vector<Vec2>& RoutePoints();
// The route's length in map pixels, city to city.
float RouteLength();

struct RouteLook {
  float travelled = 0;  // map pixels of the route drawn as travelled; the rest is drawn faint
  float drawn = -1;     // map pixels of the route drawn at all (below 0: all of it)
};

// Paints the dotted route, the map's lower-left corner at `origin`, `scale` painter units a map pixel.
void PaintRoute(ShapePainter& painter, Vec2 origin, float scale, const RouteLook& look);
// How far along the route (map pixels) the first `cities` cities lie: 0 for one, the whole
// route for all of them.
float RouteLengthTo(int cities);

}  // namespace Lumora::WorldMapArt
