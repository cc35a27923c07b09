#pragma once
// Home: where the journey stands, the play button, the way to the world map and the
// player's settings. Other features find their places on it by name.
namespace Lumora {
class Engine;
namespace HomeScreen {
// Empty places other features fill (the ruby balance is found by its tag).
inline constexpr const char* kRubyBalanceTag = "RubyBalance";
inline constexpr const char* kRubyBalancePlace = "RubyBalancePlace";
inline constexpr const char* kFreeRubiesPlace = "FreeRubiesPlace";
inline constexpr const char* kDailyRewardsPlace = "DailyRewardsPlace";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kPlayLabel = "PLAY";
inline constexpr const char* kLoadingLabel = "Loading...";
}  // namespace HomeScreen
void BuildHomeScreen(Engine& engine);
}  // namespace Lumora
