#pragma once
// Which screen shows: the title screen, then the game screen for the current position.
namespace Lumora {

class Engine;

namespace SceneFlow {
inline constexpr const char* kTitleScene = "Title";
inline constexpr const char* kGameScene = "Game";

void ShowTitle(Engine& engine);
// Plays the current position of the game state.
void ShowGame(Engine& engine);
// The title's play button: the frontier becomes the current position.
void PlayFrontier(Engine& engine);
}  // namespace SceneFlow

}  // namespace Lumora
