#pragma once
// Where the player stands on the journey of 6 worlds × 5 cities: what is done, what is
// current, what is locked, and whether the journey is over.
namespace Lumora::Journey {

enum class LevelState { Done, Current, Locked };

LevelState StateOf(int world, int subWorld, int level);
// Done when the frontier lies in a later city; Current when it lies in this one.
LevelState CityStateOf(int world, int subWorld);
// Levels done in a city (all of them for a city behind the frontier).
int LevelsDone(int world, int subWorld);
// A city the game has (a name, a page and levels).
bool CityExists(int world, int subWorld);
// The frontier has moved past the last level of the last city.
bool IsOver();
// Cities finished, 0..CityCount().
int CitiesDone();
int CityCount();
// The city in order before this one, for "finish X first"; false for the very first city.
bool PreviousCity(int world, int subWorld, int& prevWorld, int& prevSubWorld);

}  // namespace Lumora::Journey
