#pragma once
// Every sentence the game says about itself, in one place: the speech on the desktop and the
// browser's live region read the same words. Letters are spelled with spaces between them so a
// voice says them one by one instead of guessing a word.
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::SpokenText {

// "T A R" for "TAR".
std::string Spelled(std::string_view letters);

// How many words of one length the board holds, or still hides.
struct LengthCount {
  int length = 0;
  int count = 0;
};
// Counts per length, shortest first, of the given word lengths.
std::vector<LengthCount> CountByLength(const std::vector<int>& lengths);

// "Jakarta, level 3. Letters: T, A, R, S. 4 words to find: 2 of 3 letters, 2 of 4 letters."
std::string LevelStart(std::string_view city, int levelNumber, std::string_view wheelLetters,
                       const std::vector<int>& hiddenLengths);

// "R. T A R" — the letter just taken and the word so far.
std::string LetterTaken(char letter, std::string_view spelled);
// "R dropped. T A" (or "R dropped. Nothing spelled").
std::string LetterDropped(char letter, std::string_view spelled);

enum class WordOutcome { Found, Bonus, AlreadyFound, NotAWord };
// "TAR found. 3 words left." / "ARTS: a bonus word." / "TAR: already found." / "T R A: not a word."
std::string Word(std::string_view word, WordOutcome outcome, int wordsLeft);
inline constexpr std::string_view kLevelComplete = "Level complete.";

// "Hint: letter 2 of a 4-letter word is A. A blank blank blank" — the row as it now stands.
std::string Hint(int letterNumber, int wordLength, char letter, std::string_view rowAfter);

// One row of the board as the reading key tells it: found, or its length and the letters that
// hints have shown (' ' where a letter is still hidden).
struct RowReading {
  std::string shown;  // one character per cell, ' ' for a hidden one
  bool found = false;
};
// "Row 2: 4 letters, A blank blank blank" — one row, as the board reading says it.
std::string Row(int number, const RowReading& row);
// "Row 1: TAR. Row 2: 4 letters, A blank blank blank. 1 word left."
std::string Board(const std::vector<RowReading>& rows);

// "Settings. Sound, music and the game's looks. Close, button." — title, text and the focused
// control, each left out when empty.
std::string Dialog(std::string_view title, std::string_view text, std::string_view focusedButton);
// What kind of control the keyboard's ring stands on, and how it stands.
enum class Role { Button, Switch, Slider };
struct ControlState {
  Role role = Role::Button;
  bool on = false;    // a switch
  int percent = 0;    // a slider, 0 to 100
  std::string value;  // a slider's value in words, when it has them ("15, Teen"), said for the percent
};
// "Play, button" / "Sound, switch, on" / "Volume, slider, 40 percent" / "Age, slider, 15, Teen"
// when the ring moves to it.
std::string Focused(std::string_view label, const ControlState& state = {});

// "Shop, 50 rubies" (the balance it opens on) / "Whole word, 15 rubies" (its price).
std::string WithRubies(std::string_view name, int rubies);

// "Bonus words, 3 of 5" / "Bonus words, 5 of 5, rubies to claim": the bonus button's name.
std::string BonusWords(int progress, int target);
// Said once, as a bonus word fills the bar.
inline constexpr std::string_view kBonusWordsFull = "The bonus words are full: rubies to claim.";

// A day of the daily rewards' table, as it stands.
enum class DayState { Claimed, Today, ToCome };
// "Day 3, 15 rubies, today's reward" / "Day 1, 5 rubies, claimed" / "Day 4, 20 rubies, to come".
std::string RewardDay(int day, int rubies, DayState state);
// "Today's reward: 15 rubies." as the day is claimed.
std::string RewardClaimed(int rubies);

// "Rubies: 125, 25 more." / "Rubies: 100, 25 fewer."
std::string Balance(int balance, int change);

}  // namespace Lumora::SpokenText
