#pragma once
// Where a place on the globe lies on the drawn world map: a plain equirectangular projection,
// in the map's own pixels, origin at its lower-left corner (180° W, the map's southern edge),
// x growing east and y north.
#include "engine/math_types.h"

namespace Lumora::WorldMapArt {

inline constexpr float kPixelsPerDegree = 6;
inline constexpr float kSouthEdge = -58, kNorthEdge = 80;  // latitudes the map shows
inline constexpr Vec2 kMapSize{360 * kPixelsPerDegree, (kNorthEdge - kSouthEdge) * kPixelsPerDegree};

constexpr Vec2 Project(float latitude, float longitude) {
  return {(longitude + 180) * kPixelsPerDegree, (latitude - kSouthEdge) * kPixelsPerDegree};
}

}  // namespace Lumora::WorldMapArt
