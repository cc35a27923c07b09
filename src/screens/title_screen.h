#pragma once
// The first screen: the game's name, a play button and where the journey stands.
namespace Lumora {
class Engine;
void BuildTitleScreen(Engine& engine);
}
