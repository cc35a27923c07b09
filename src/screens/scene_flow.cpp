/*
 * Moves between screens by handing ScreenFader::Change a scene name and the function that builds
 * it. The functions that start play or open a city first write the wanted position into GameState,
 * then call ShowGame or ShowLevels, which check that state and may divert to another screen. A set
 * currentDailyDay outranks the city and level, so choosing either of those resets it first. The
 * scene the game was entered from is remembered here for LeaveGame.
 */
#include "screens/scene_flow.h"

#include <string>

#include "engine/engine.h"
#include "screens/first_screen.h"
#include "screens/game_screen.h"
#include "screens/home_screen.h"
#include "screens/journal_screen.h"
#include "screens/journey.h"
#include "screens/journey_end_screen.h"
#include "screens/levels_screen.h"
#include "screens/screen_fader.h"
#include "screens/world_map_screen.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace Lumora::SceneFlow {

namespace {
// The scene the game screen was opened from.
std::string gameOpenedFrom;

bool CurrentCityExists() { return Journey::CityExists(GameState::currentWorld, GameState::currentSubWorld); }
}  // namespace

void ShowFirst(Engine& engine) { ScreenFader::Change(engine, kFirstScene, BuildFirstScreen); }
void ShowHome(Engine& engine) { ScreenFader::Change(engine, kHomeScene, BuildHomeScreen); }
void ShowWorlds(Engine& engine) { ScreenFader::Change(engine, kWorldsScene, BuildWorldMapScreen); }
void ShowJournal(Engine& engine) { ScreenFader::Change(engine, kJournalScene, BuildJournalScreen); }

void ShowJourneyEnd(Engine& engine) { ScreenFader::Change(engine, kEndScene, BuildJourneyEndScreen); }

void ShowLevels(Engine& engine) {
  if (!CurrentCityExists()) return ShowWorlds(engine);
  ScreenFader::Change(engine, kLevelsScene, BuildLevelsScreen);
}

void ShowGame(Engine& engine) {
  // A daily puzzle depends on no city, so this comes before the city check and leaves
  // currentSubWorldName alone.
  if (GameState::currentDailyDay) {
    if (engine.sceneName() != kGameScene) gameOpenedFrom = engine.sceneName();
    return ScreenFader::Change(engine, kGameScene, BuildGameScreen);
  }
  if (!CurrentCityExists()) return ShowJourneyEnd(engine);
  // Going on to another level changes from the game scene to itself. The origin is kept then, so a
  // game opened from "Levels" still leads back there after several levels.
  if (engine.sceneName() != kGameScene) gameOpenedFrom = engine.sceneName();
  GameState::currentSubWorldName =
      std::string(Const::SubworldName(GameState::currentWorld, GameState::currentSubWorld));
  ScreenFader::Change(engine, kGameScene, BuildGameScreen);
}

void PlayFrontier(Engine& engine) {
  GameState::currentDailyDay.reset();
  GameState::currentWorld = Prefs::UnlockedWorld();
  GameState::currentSubWorld = Prefs::UnlockedSubWorld();
  // The stored frontier may lie past the last city; ShowGame then turns to the journey's end.
  GameState::currentLevel = Prefs::UnlockedLevel();
  ShowGame(engine);
}

void OpenCity(Engine& engine, int world, int subWorld) {
  // An unknown city leaves both the state and the screen as they were.
  if (!Journey::CityExists(world, subWorld)) return;
  GameState::currentDailyDay.reset();
  GameState::currentWorld = world;
  GameState::currentSubWorld = subWorld;
  GameState::currentSubWorldName = std::string(Const::SubworldName(world, subWorld));
  ShowLevels(engine);
}

void PlayLevel(Engine& engine, int level) {
  GameState::currentDailyDay.reset();
  GameState::currentLevel = level;
  ShowGame(engine);
}

void PlayDaily(Engine& engine, std::int64_t day) {
  GameState::currentDailyDay = day;
  ShowGame(engine);
}

void LeaveGame(Engine& engine) {
  if (GameState::currentDailyDay) ShowHome(engine);
  else if (gameOpenedFrom == kLevelsScene && CurrentCityExists()) ShowLevels(engine);
  else ShowHome(engine);
}

}  // namespace Lumora::SceneFlow
