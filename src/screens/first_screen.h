#pragma once
// The first screen of a run: the game's name while the run is counted, then home. (The
// privacy consent will ask its questions here before home.)
namespace Lumora {
class Engine;
namespace FirstScreen {
// How long the name shows before home, unless the player taps or presses a key first.
inline constexpr float kHoldSeconds = 1.4f;
}  // namespace FirstScreen
void BuildFirstScreen(Engine& engine);
}  // namespace Lumora
