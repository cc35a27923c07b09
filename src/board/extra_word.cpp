/*
 * Stores and counts bonus words for the level held in three static fields, so
 * CopyLevelFromGameState has to run before a word is processed. A repeated word changes nothing
 * stored and only reaches the listener.
 */
#include "board/extra_word.h"

#include <algorithm>
#include <vector>

#include "engine/prefs_store.h"
#include "engine/sound.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace Lumora {

void ExtraWord::CopyLevelFromGameState() {
  world = GameState::currentWorld;
  subWorld = GameState::currentSubWorld;
  level = GameState::currentLevel;
}

bool ExtraWord::ProcessWorld(std::string word) {
  std::vector<std::string> extraWords = Prefs::GetExtraWords(world, subWorld, level);
  if (std::find(extraWords.begin(), extraWords.end(), word) != extraWords.end()) {
    if (onProcessed) onProcessed(word, false);
    return false;
  }
  extraWords.push_back(word);
  {
    PrefsBatch batch;  // the word and both counters reach the disk together
    Prefs::SetExtraWords(world, subWorld, level, extraWords);
    Prefs::SetExtraProgress(Prefs::ExtraProgress() + 1);
    Prefs::SetTotalExtraAdded(Prefs::TotalExtraAdded() + 1);
  }
  Sound::Play(BONUS_SOUND, BONUS_VOLUME);
  // Called after the batch has closed, so a listener that reads the counters finds this word
  // counted.
  if (onProcessed) onProcessed(word, true);
  return true;
}

}  // namespace Lumora
