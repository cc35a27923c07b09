#pragma once
// Which screen shows: the title screen, then the game screen for the current position.
namespace Lumora {

class Engine;

namespace SceneFlow {
inline constexpr const char* kTitleScene = "Title";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kCitiesScene = "Cities";
inline constexpr const char* kLevelsScene = "Levels";

void ShowTitle(Engine& engine);
// Plays the current position of the game state.
void ShowGame(Engine& engine);
// The title's play button: the frontier becomes the current position.
void PlayFrontier(Engine& engine);
// Back from the game: to the city's levels when it was entered from there, else the title.
void LeaveGame(Engine& engine);
void ShowCities(Engine& engine);
// The levels of the current world and sub-world.
void ShowLevels(Engine& engine);
}  // namespace SceneFlow

}  // namespace Lumora
