#pragma once
// One city's levels as a grid: done ones to replay (with the stars each has earned), the
// current one to play, the rest locked.
namespace Lumora {
class Engine;
namespace LevelsScreen {
inline constexpr const char* kEarnedStarName = "EarnedStar";
inline constexpr const char* kUnearnedStarName = "UnearnedStar";
}  // namespace LevelsScreen
void BuildLevelsScreen(Engine& engine);
}  // namespace Lumora
