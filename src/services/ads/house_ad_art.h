#pragma once
// The house ad's picture: the city the spot previews, drawn as the game draws it, rising out
// of the water at dusk as a sun comes up behind it and a little plane crosses towards it.
// Every value follows from the spot's time, so a frame is the same for the same moment.
#include "engine/math_types.h"

namespace Lumora {

class ShapePainter;

namespace HouseAdArt {
// Paints the spot into a rectangle of `size` centred on the local origin, `t` seconds in.
void Paint(ShapePainter& painter, Vec2 size, float t, int world, int subWorld);
}  // namespace HouseAdArt

}  // namespace Lumora
