/*
 * Finds the scene's hint button component and turns its action into a hint on the current board;
 * with no board the action does nothing.
 */
#include "board/hints/game_play_watch_ad_for_hint.h"

#include "board/level/word_region.h"
#include "engine/engine.h"
#include "engine/instance_slot.h"

namespace Lumora {

GamePlayWatchAdForHint* GamePlayWatchAdForHint::GetInstace() {
  // The scene is searched only while no instance is known.
  if (!Instance && Engine::HasCurrent()) Instance = Engine::Current().FindFirst<GamePlayWatchAdForHint>();
  return Instance;
}

void GamePlayWatchAdForHint::Awake() { Instance = this; }

void GamePlayWatchAdForHint::OnDestroy() { ForgetInstance(Instance, this); }

void GamePlayWatchAdForHint::AskForAd() {
  if (WordRegion::instance) WordRegion::instance->ShowHintDrevak();
}

}  // namespace Lumora
