#pragma once
// The board of the game screen: one row per answer, laid out in one to three columns;
// judges spelled words, saves and restores a partly solved level and reports completion.
#include <string>
#include <vector>

#include "content/game_level.h"
#include "engine/component.h"
#include "engine/rewarded_ads.h"

namespace Lumora {

class Compliment;
class GameObject;
class LineWord;
class TextPreview;

class WordRegion : public Component {
 public:
  TextPreview* textPreview = nullptr;
  Compliment* compliment = nullptr;
  std::vector<LineWord*> lines;         // one per answer, in board order
  std::vector<std::string> answers;     // sorted, as the level text writes them
  std::vector<std::string> validWords;  // bonus words, in text order
  GameLevel gameLevel;
  int numWords = 0;
  int numCol = 0;
  int numRow = 0;
  float cellSize = 0;
  float startFirstColX = 0;
  bool hasLongLine = false;
  GameObject* rt = nullptr;  // the board's own rectangle
  static WordRegion* instance;
  GameObject* WordAlreadyFound = nullptr;  // banner with an Animator

  // Seconds after the app comes back before the stored progress is applied again.
  static constexpr float RESUME_UPDATE_DELAY = 0.5f;
  // Levels with more rows than this earn a compliment when completed.
  static constexpr size_t COMPLIMENT_MIN_ROWS = 5;
  static constexpr char ALREADY_FOUND_STATE[] = "WordAlreadyFound";
  static constexpr char MATCH_SOUND[] = "match";
  static constexpr float MATCH_VOLUME = 1.f;

  // Builds every row of the level and restores its saved progress. A level without
  // answers (or a board that cannot hold them) is refused: nothing is built.
  void Load(const GameLevel& level);
  // Places every row from the chosen columns, rows and cell size.
  void SetLinesPosition();

  // Judges a spelled word (upper case): a new answer, an answer found before, a bonus
  // word, or a wrong word; then fades the preview out.
  void CheckAnswer(const std::string& checkWord);
  // Saves the progress and, when every row is found, completes the level.
  void CheckGameComplete();

  void SaveLevelProgress();
  // The saved progress of this level; empty unless it is the frontier level.
  std::vector<std::string> GetLevelProgress() const;
  void ClearLevelProgress();
  // True when the progress has one string per answer, each as long as its answer.
  static bool CheckLevelProgress(const std::vector<std::string>& levelProgress,
                                 const std::vector<std::string>& wordList);
  // Re-applies the stored progress (it may have gained letters while the app was away).
  void UpdateBoard();

  // Hints (free, unlimited): the hint button's action, a reveal plus the button sound.
  void HintClick();
  // Reveals the next letter of the shortest unfound answer, saves, counts the hint for this
  // level and may complete the level. Nothing happens when every row is found.
  void ShowHintDrevak();
  // Asks for a rewarded video; a hint follows only when its reward was earned.
  void ShowAdForHint();
  void HintWithAdClick(RewardCallbackData data);

  static constexpr char LETTER_REVEALED_SOUND[] = "LetterRevealed";
  static constexpr char HINT_AD_PLACEMENT[] = "hint";

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  TextPreview* Preview() const;
  Compliment* CurrentCompliment() const;
  void ShowCompliment() const;
  void PlayAlreadyFound() const;
  bool AllLinesShown() const;
  std::vector<std::string> RestoredProgress();
  LineWord* NewRow(size_t i, bool rtl, const std::string* progress);
};

}  // namespace Lumora
