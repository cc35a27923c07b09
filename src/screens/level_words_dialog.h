#pragma once
// A finished level's words, from its city's level grid: the answers and the bonus words the
// player found there, each one tap away from what it means; and the level to replay.
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace Lumora {

class Engine;
class GameObject;
class TextBlock;

class LevelWordsDialog : public Dialog {
 public:
  static constexpr char kObjectName[] = "LevelWordsDialog";
  static constexpr char kReplayButton[] = "ReplayButton";
  static constexpr char kMeaningName[] = "WordMeaning";
  // A word's chip is named kChipPrefix + the word in upper case.
  static constexpr char kChipPrefix[] = "Word_";
  static constexpr char kNoBonusText[] = "No bonus words found here yet";
  static constexpr char kTapText[] = "Tap a word to see what it means";

  // Which level of the current city the dialog is about; set before it is shown.
  static inline int level = 0;

  // The template of the LevelWords dialog slot.
  static Dialog* Make(GameObject* parent);
  // Opens it for `level` of the current city.
  static void Open(int levelIndex);

  // The meaning shown under the words.
  void ShowMeaning(const std::string& word);
  const std::string& MeaningText() const;

 private:
  TextBlock* meaning_ = nullptr;
};

}  // namespace Lumora
