#pragma once
// One city's levels as a grid: done ones to replay, the current one to play, the rest locked.
namespace Lumora {
class Engine;
void BuildLevelsScreen(Engine& engine);
}  // namespace Lumora
