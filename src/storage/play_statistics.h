#pragma once
// The player's record of play, kept in the encrypted store. Each count is written by the
// code that makes the thing it counts happen, inside the same store batch, so the record
// never disagrees with the saved game after a crash.
#include <string>

namespace Lumora {

struct PlayStatisticsRecord {
  int levelsFinished = 0;  // every win, replays included
  int wordsFound = 0;      // answers spelled
  int bonusWordsFound = 0;
  int hintsUsed = 0;
  int chosenLettersBought = 0;
  int wholeWordsBought = 0;
  int secondsPlayed = 0;    // on the game screen
  std::string longestWord;  // upper case; the first found of the longest length
};

class PlayStatistics {
 public:
  static PlayStatisticsRecord Read();

  static void CountLevelFinished();
  // An answer spelled (hints and bought words are not the player's spelling).
  static void CountWordFound(const std::string& word);
  static void CountBonusWord(const std::string& word);
  static void CountHint();
  static void CountChosenLetter();
  static void CountWholeWord();
  static void AddSecondsPlayed(int seconds);

  PlayStatistics() = delete;

 private:
  static void ConsiderLongest(const std::string& word);
};

}  // namespace Lumora
