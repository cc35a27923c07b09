#pragma once
// A city's stamp in the travel journal: an inked double ring with VISITED and the city's name.
#include <string>

namespace Lumora {

class GameObject;

namespace StampArt {
inline constexpr float kRadius = 46;
// The stamp, centred at `centre` of `parent`.
GameObject* Make(GameObject* parent, const std::string& name, float x, float y, const std::string& city);
}  // namespace StampArt

}  // namespace Lumora
