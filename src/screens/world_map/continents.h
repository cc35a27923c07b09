#pragma once
// The land of the drawn world map: the six continents of the journey (and the islands its
// cities lie on) as simple outlines, each in its world's colour.
#include "engine/math_types.h"

namespace Lumora {
class ShapePainter;
}

namespace Lumora::WorldMapArt {

// Paints the land in map pixels, the map's lower-left corner at `origin` (painter units),
// `scale` painter units to a map pixel.
void PaintContinents(ShapePainter& painter, Vec2 origin, float scale);

}  // namespace Lumora::WorldMapArt
