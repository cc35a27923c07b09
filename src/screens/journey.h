#pragma once
// Where a city or level stands against the frontier: everything before it is done.
namespace Lumora::Journey {

enum class LevelState { Done, Current, Locked };

LevelState StateOf(int world, int subWorld, int level);
// Done when the frontier lies in a later city; Current when it lies in this one.
LevelState CityStateOf(int world, int subWorld);
// Levels done in a city (all of them for a city behind the frontier).
int LevelsDone(int world, int subWorld);

}  // namespace Lumora::Journey
