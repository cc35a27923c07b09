#pragma once
// What choosing a city on the world map does, in the list or on the drawn map: an open city
// shows its levels; a locked one shakes and says what opens it.
#include <string>

namespace Lumora {

class Engine;
class GameObject;
class Toast;

namespace CityChoice {
// `index` counts the cities in the journey's order; `shaken` is what shakes when it is locked.
void Choose(Engine& engine, int index, GameObject* shaken, Toast* toast);
// Why a locked city stays shut ("Finish Manila to open Mumbai").
std::string LockedReason(int world, int subWorld);
}  // namespace CityChoice

}  // namespace Lumora
