#pragma once
// The house ad's picture, drawn by code: a dusk sky over a city skyline that rises out of the
// water, lights coming on in its windows, a sun coming up behind it and a little plane
// crossing towards it. Every value follows from the spot's time, so a frame is the same for
// the same moment.
#include <cstdint>
#include <string_view>

#include "engine/math_types.h"

namespace Lumora {

class ShapePainter;

namespace HouseAdArt {
// The city's own skyline: the same name always raises the same buildings.
std::uint32_t SkylineSeed(std::string_view city);
// Paints the spot into a rectangle of `size` centred on the local origin, `t` seconds in.
void Paint(ShapePainter& painter, Vec2 size, float t, std::uint32_t skyline);
}  // namespace HouseAdArt

}  // namespace Lumora
