#pragma once
// A city's picture, drawn by code from its look and its mood: the sky of the hour, the land
// behind, the skyline with its landmarks, the water in front. The same city at the same hour
// is always the same picture, and nothing in it moves by itself, so a screen that shows it
// draws nothing while the player does nothing. Home, a city's levels, the game screen, the
// journal and the house ads all paint their city this way.
#include <functional>
#include <string>

#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class ShapePainter;

namespace CityArt {

struct CityScene {
  int world = 0, subWorld = 0;
  float dayTime = 0;  // 0 morning .. 1 night
  float rise = 1;     // how far the skyline has risen out of the ground, 0..1
  // Drawn on the sky, behind the land and the skyline (a rising sun).
  std::function<void(ShapePainter&)> behindSkyline;
};

inline constexpr float kHorizonShare = 0.09f;

// The city at an hour of the day (0 morning .. 1 night).
CityScene SceneAt(int world, int subWorld, float dayTime);
// The city at the hour of one of its levels.
CityScene SceneOfLevel(int world, int subWorld, int level);

// Paints the city into a rectangle of `size` centred on the local origin (y up); the horizon
// lies `horizonShare` of the height above the bottom edge.
void Paint(ShapePainter& painter, Vec2 size, const CityScene& scene, float horizonShare = kHorizonShare);

// The city as a framed picture of `size` centred at `centre` (a card's postcard, a journal's page).
GameObject* MakePicture(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const CityScene& scene);

// The full-screen backdrop of a 480×800 canvas, first among its children so it draws under
// everything.
GameObject* MakeBackdrop(GameObject* canvas, const CityScene& scene);

}  // namespace CityArt
}  // namespace Lumora
