#include "screens/scene_flow.h"

#include "platform/engine.h"
#include "screens/game_screen.h"
#include "screens/progress_text.h"
#include "screens/title_screen.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace Lumora::SceneFlow {

void ShowTitle(Engine& engine) { engine.LoadScene(kTitleScene, BuildTitleScreen); }

void ShowGame(Engine& engine) {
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
