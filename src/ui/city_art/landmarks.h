#pragma once
// The vocabulary the cities are drawn from: each landmark painted standing on the horizon,
// in the mood's colours. Silhouettes mostly, a few flat shapes each, so a whole city is a
// couple of hundred shapes at most.
#include "engine/math_types.h"
#include "ui/city_art/city_look.h"
#include "ui/city_art/city_mood.h"

namespace Lumora {
class ShapePainter;
}

namespace Lumora::CityArt {

struct Ground {
  float horizon;      // y of the horizon
  float left, right;  // the picture's edges
  float unit;         // pixels of a landmark's own unit (1 on a 480-wide picture)
};

void PaintLandmark(ShapePainter& p, const Placed& placed, const Ground& ground, const Mood& mood);
// How high a landmark reaches above the horizon at scale 1, in its own units.
float ReachOf(Landmark landmark);
void PaintLand(ShapePainter& p, Land land, const Ground& ground, const Mood& mood);

}  // namespace Lumora::CityArt
