#pragma once
// The world map: the drawn map of the route by default, and the same cities as a list for
// whoever prefers one (the button at the top right, or Tab, changes between them).
namespace Lumora {
class Engine;
namespace WorldMapScreen {
inline constexpr const char* kViewButton = "ViewButton";
}  // namespace WorldMapScreen
void BuildWorldMapScreen(Engine& engine);
}  // namespace Lumora
