#pragma once
// The world map: six worlds of five cities, each city done, current or locked at a glance
// with the player's progress in it. Mouse wheel and keys scroll and choose.
namespace Lumora {
class Engine;
namespace WorldMapScreen {
inline constexpr const char* kFocusName = "Focus";
}  // namespace WorldMapScreen
void BuildWorldMapScreen(Engine& engine);
}  // namespace Lumora
