#pragma once
// The finale, after the journey's last level: the whole route drawing itself across the map
// from Jakarta to Christchurch, the journey's figures (levels, words, bonus words, time), a
// celebration (confetti unless the player asked for less motion, and a fanfare), the last
// city's stamp and its world's prize, and what comes next: today's daily puzzle, or any city
// to play again from the map.
namespace Lumora {
class Engine;
namespace JourneyEndScreen {
inline constexpr const char* kRouteName = "FinaleRoute";
inline constexpr const char* kDailyButton = "DailyButton";
inline constexpr const char* kMapButton = "MapButton";
}  // namespace JourneyEndScreen
void BuildJourneyEndScreen(Engine& engine);
}  // namespace Lumora
