#include "screens/scene_flow.h"

#include <string>

#include "engine/engine.h"
#include "screens/cities_screen.h"
#include "screens/game_screen.h"
#include "screens/levels_screen.h"
#include "screens/progress_text.h"
#include "screens/title_screen.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace Lumora::SceneFlow {

namespace {
// The scene the game screen was opened from.
std::string gameOpenedFrom;
}  // namespace

void ShowTitle(Engine& engine) { engine.LoadScene(kTitleScene, BuildTitleScreen); }
void ShowCities(Engine& engine) { engine.LoadScene(kCitiesScene, BuildCitiesScreen); }
void ShowLevels(Engine& engine) { engine.LoadScene(kLevelsScene, BuildLevelsScreen); }

void LeaveGame(Engine& engine) {
  if (gameOpenedFrom == kLevelsScene) ShowLevels(engine);
  else ShowTitle(engine);
}

void ShowGame(Engine& engine) {
  if (engine.sceneName() != kGameScene) gameOpenedFrom = engine.sceneName();
  GameState::currentSubWorldName = CityName(GameState::currentWorld, GameState::currentSubWorld);
  engine.LoadScene(kGameScene, BuildGameScreen);
}

void PlayFrontier(Engine& engine) {
  GameState::currentWorld = Prefs::UnlockedWorld();
  GameState::currentSubWorld = Prefs::UnlockedSubWorld();
  GameState::currentLevel = Prefs::UnlockedLevel();
  ShowGame(engine);
}

}  // namespace Lumora::SceneFlow
