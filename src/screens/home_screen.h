#pragma once
// Home: where the journey stands, the play button, the way to the world map and the
// player's settings. Other features find their places on it by name.
namespace Lumora {
class Engine;
namespace HomeScreen {
// Empty places other features fill (the ruby balance, tagged "RubyBalance", sits above the first).
inline constexpr const char* kFreeRubiesPlace = "FreeRubiesPlace";
inline constexpr const char* kDailyRewardsPlace = "DailyRewardsPlace";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kShopButton = "ShopButton";
inline constexpr const char* kStatisticsButton = "StatisticsButton";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kPlayLabel = "PLAY";
inline constexpr const char* kLoadingLabel = "Loading...";
}  // namespace HomeScreen
void BuildHomeScreen(Engine& engine);
namespace HomeScreen {
// While the daily rewards are being checked, Play reads "Loading..." and takes no tap (nor Enter).
void SetPlayLoading(Engine& engine, bool loading);
}  // namespace HomeScreen
}  // namespace Lumora
