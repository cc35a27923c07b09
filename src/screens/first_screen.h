#pragma once
// The first screen of a run: the game's name while the run is counted, then home. Until the
// player has accepted the privacy policy and given an age, their questions are asked here
// first, and only their answer leads on: home, or where the run was asked to start.
#include <functional>

namespace Lumora {
class Engine;
namespace FirstScreen {
// How long the name shows before home, unless the player taps or presses a key first.
inline constexpr float kHoldSeconds = 1.4f;
// Where the answered questions lead instead of home, once (a run started on a level).
void LeadOnTo(std::function<void(Engine&)> next);
}  // namespace FirstScreen
void BuildFirstScreen(Engine& engine);
}  // namespace Lumora
