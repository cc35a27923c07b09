#pragma once
// The game screen: board at the top, the word preview, the wheel at the bottom, the
// shuffle button, the city and level, and the level-complete panel.
namespace Lumora {
class Engine;
void BuildGameScreen(Engine& engine);
}  // namespace Lumora
