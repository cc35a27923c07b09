#pragma once
// The city picture behind a screen, at the hour the journey has reached there: the frontier
// city at its frontier level's hour, a finished city at night, one not reached yet in the
// morning.
namespace Lumora {

class GameObject;

namespace JourneyBackdrop {
// Home's: where the journey stands now (the last city at night once it is over).
GameObject* MakeForFrontier(GameObject* canvas);
// A city's levels.
GameObject* MakeForCity(GameObject* canvas, int world, int subWorld);
// The game screen's: the level's own hour in its city.
GameObject* MakeForLevel(GameObject* canvas, int world, int subWorld, int level);
}  // namespace JourneyBackdrop

}  // namespace Lumora
