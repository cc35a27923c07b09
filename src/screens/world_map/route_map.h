#pragma once
// The world map as a map: the continents, every city a pin at its real latitude and longitude
// (done, current or locked), the route dotted from Jakarta to Christchurch (orange as far as
// the player has travelled), and the player's marker at the current city. Drag or turn the
// wheel to move the map; tap a pin for its city's levels. The arrow keys go from city to city
// along the route (Page Up/Down a world, Home and End its ends), the map gliding to follow;
// the card at the bottom tells of the city in focus, and Enter opens it.
#include <functional>
#include <string>

namespace Lumora {

class Engine;
class GameObject;
class Input;
class Toast;

namespace RouteMap {
inline constexpr const char* kRootName = "RouteMap";
inline constexpr const char* kContentName = "MapContent";
inline constexpr const char* kMarkerName = "PlayerMarker";
inline constexpr const char* kFocusName = "PinFocus";
inline constexpr const char* kCardName = "CityCard";
// The pin of the city `index` in the journey's order.
std::string PinName(int index);

struct View {
  GameObject* root = nullptr;
  std::function<void(const Input&)> onKeys;
};
// Builds the map on the canvas, in the window under the header.
View Make(Engine& engine, GameObject* canvas, Toast* toast);
}  // namespace RouteMap

}  // namespace Lumora
