#pragma once
// Bonus words: a spelled word that is not an answer but is valid for the level. Each one
// counts once per level.
#include <functional>
#include <string>

namespace Lumora {

class ExtraWord {
 public:
  static constexpr char BONUS_SOUND[] = "bonus";
  static constexpr float BONUS_VOLUME = 1.f;

  // The level being played, copied from the game state when its board is loaded: the game
  // state moves on to the next level the moment this one is won, before its screen goes.
  static inline int world = 0, subWorld = 0, level = 0;
  static void CopyLevelFromGameState();

  // Takes a bonus word of the level being played (upper case, as spelled). A word not
  // collected in that level before is stored with the level's bonus words and counted;
  // returns whether it was new.
  static bool ProcessWorld(std::string word);

  // Told of every bonus word taken, new or not, so the screen can say so (may be empty).
  static inline std::function<void(const std::string& word, bool isNew)> onProcessed;
};

}  // namespace Lumora
