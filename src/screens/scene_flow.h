#pragma once
// Which screen shows and how the player moves between them: the first screen, home, the
// world map, a city's levels, the game and the journey's end. Every change fades.
#include <cstdint>

namespace Lumora {

class Engine;

namespace SceneFlow {
inline constexpr const char* kFirstScene = "First";
inline constexpr const char* kHomeScene = "Main";
inline constexpr const char* kWorldsScene = "Worlds";
inline constexpr const char* kLevelsScene = "Levels";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kEndScene = "End";
inline constexpr const char* kJournalScene = "Journal";

void ShowFirst(Engine& engine);
void ShowHome(Engine& engine);
void ShowWorlds(Engine& engine);
// The levels of the current city (the world map instead when there is no such city).
void ShowLevels(Engine& engine);
// Plays the current position; past the last city, the journey's end instead.
void ShowGame(Engine& engine);
void ShowJourneyEnd(Engine& engine);
// The travel journal, from home.
void ShowJournal(Engine& engine);

// Home's play button: the frontier becomes the current position.
void PlayFrontier(Engine& engine);
// The world map's choice: the city becomes current and its levels show.
void OpenCity(Engine& engine, int world, int subWorld);
// The level screen's choice, in the current city.
void PlayLevel(Engine& engine, int level);
// The daily puzzle of a local calendar day, on the game screen.
void PlayDaily(Engine& engine, std::int64_t day);
// Back from the game: to the city's levels when it was entered from there, else home.
void LeaveGame(Engine& engine);
}  // namespace SceneFlow

}  // namespace Lumora
