/*
 * Builds the game's spoken sentences from plain values. The functions hold no state and do not
 * speak themselves; they return text for a caller to pass on. Larger sentences are made from
 * smaller ones: a board from its rows, a reward day from its name and price. Letters that must be
 * heard singly are set apart by spaces, and counts go through one helper that picks singular or
 * plural.
 */
#include "ui/access/spoken_text.h"

#include <algorithm>
#include <map>

namespace Lumora::SpokenText {
namespace {

// Only exactly 1 takes the singular, so zero reads "0 letters".
std::string Plural(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A hidden cell is said as "blank", so a row with a hinted letter reads "A blank blank".
std::string RowCells(std::string_view cells) {
  std::string out;
  for (char c : cells) {
    if (!out.empty()) out += ' ';
    if (c == ' ') out += "blank";
    else out += c;
  }
  return out;
}

std::string WordsLeft(int left) {
  if (left == 0) return "No words left.";
  return Plural(left, "word", "words") + " left.";
}

}  // namespace

// "cat" becomes "c a t", and an empty text stays empty.
std::string Spelled(std::string_view letters) {
  std::string out;
  for (char c : letters) {
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

std::vector<LengthCount> CountByLength(const std::vector<int>& lengths) {
  // The map keeps its keys sorted, so shorter words come first: {5, 3, 5} gives one of 3, then two
  // of 5.
  std::map<int, int> counts;
  for (int length : lengths) ++counts[length];
  std::vector<LengthCount> out;
  for (const auto& [length, count] : counts) out.push_back({length, count});
  return out;
}

// "Oslo", 3, "CAT" and {3, 3, 4} give "Oslo, level 3. Letters: C, A, T. 3 words to find: 2 of 3
// letters, 1 of 4 letters."
std::string LevelStart(std::string_view city, int levelNumber, std::string_view wheelLetters,
                       const std::vector<int>& hiddenLengths) {
  std::string out = std::string(city) + ", level " + std::to_string(levelNumber) + ". Letters: ";
  for (size_t i = 0; i < wheelLetters.size(); ++i) {
    if (i > 0) out += ", ";
    out += wheelLetters[i];
  }
  out += ". ";
  // With nothing hidden the sentence ends here, instead of going on to "0 words to find" and an
  // empty list.
  if (hiddenLengths.empty()) return out + "Every word is found.";
  out += Plural(static_cast<int>(hiddenLengths.size()), "word", "words") + " to find: ";
  const std::vector<LengthCount> counts = CountByLength(hiddenLengths);
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(counts[i].count) + " of " + Plural(counts[i].length, "letter", "letters");
  }
  return out + ".";
}

std::string LetterTaken(char letter, std::string_view spelled) {
  return std::string(1, letter) + ". " + Spelled(spelled);
}

std::string LetterDropped(char letter, std::string_view spelled) {
  // An empty rest is put into words, so the sentence does not break off after "dropped."
  return std::string(1, letter) + " dropped. " + (spelled.empty() ? std::string("Nothing spelled") : Spelled(spelled));
}

// wordsLeft is spoken only for a found word; the other outcomes ignore it.
std::string Word(std::string_view word, WordOutcome outcome, int wordsLeft) {
  const std::string w(word);
  switch (outcome) {
    case WordOutcome::Found:
      return w + " found. " + WordsLeft(wordsLeft);
    case WordOutcome::Bonus:
      return w + ": a bonus word.";
    case WordOutcome::AlreadyFound:
      return w + ": already found.";
    case WordOutcome::NotAWord:
      break;
  }
  // Spelled out: a voice would read a made-up word as if it were one.
  return Spelled(word) + ": not a word.";
}

// The numbers are spoken as given, so letterNumber counts from 1. With 1, 3, 'A' and "A  " this
// reads "Hint: letter 1 of a 3-letter word is A. A blank blank".
std::string Hint(int letterNumber, int wordLength, char letter, std::string_view rowAfter) {
  return "Hint: letter " + std::to_string(letterNumber) + " of a " + std::to_string(wordLength) + "-letter word is " +
         std::string(1, letter) + ". " + RowCells(rowAfter);
}

// A found row is read as a whole word. Otherwise shown has one character per cell, with a space
// for a hidden one: " A " as row 2 reads "Row 2: 3 letters, blank A blank".
std::string Row(int number, const RowReading& row) {
  std::string out = "Row " + std::to_string(number) + ": ";
  if (row.found) return out + row.shown;
  out += Plural(static_cast<int>(row.shown.size()), "letter", "letters");
  // A row with no letter showing gives just its length, not a string of blanks.
  if (std::any_of(row.shown.begin(), row.shown.end(), [](char c) { return c != ' '; }))
    out += ", " + RowCells(row.shown);
  return out;
}

std::string Board(const std::vector<RowReading>& rows) {
  std::string out;
  int left = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows are spoken from 1 while the index starts at 0.
    out += Row(static_cast<int>(i) + 1, rows[i]) + ". ";
    if (!rows[i].found) ++left;
  }
  return out + WordsLeft(left);
}

std::string Dialog(std::string_view title, std::string_view text, std::string_view focusedButton) {
  std::string out;
  for (std::string_view part : {title, text}) {
    // Must come before the look at the last character, because back() on an empty view is
    // undefined.
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
    // Adds a full stop only where the part lacks an ending, so "Quit?" is not followed by a second
    // mark.
    if (part.back() != '.' && part.back() != '?' && part.back() != '!') out += '.';
  }
  if (!focusedButton.empty()) {
    if (!out.empty()) out += ' ';
    out += Focused(focusedButton) + ".";
  }
  return out;
}

std::string Focused(std::string_view label, const ControlState& state) {
  const std::string out(label);
  switch (state.role) {
    case Role::Button:
      break;
    case Role::Switch:
      return out + ", switch, " + (state.on ? "on" : "off");
    case Role::Slider:
      // A value in words takes the place of the percentage; an empty one falls back to it.
      return out + ", slider, " + (state.value.empty() ? std::to_string(state.percent) + " percent" : state.value);
  }
  return out + ", button";
}

std::string WithRubies(std::string_view name, int rubies) {
  return std::string(name) + ", " + Plural(rubies, "ruby", "rubies");
}

std::string BonusWords(int progress, int target) {
  std::string out = "Bonus words, " + std::to_string(progress) + " of " + std::to_string(target);
  // Reaching the target is enough: 10 of 10 already adds the claim, and so does 12 of 10.
  return progress >= target ? out + ", rubies to claim" : out;
}

std::string RewardDay(int day, int rubies, DayState state) {
  // Day 2 with 5 rubies starts as "Day 2, 5 rubies, " and the state completes it.
  std::string out = WithRubies("Day " + std::to_string(day), rubies) + ", ";
  switch (state) {
    case DayState::Claimed:
      return out + "claimed";
    case DayState::Today:
      return out + "today's reward";
    case DayState::ToCome:
      break;
  }
  return out + "to come";
}

std::string RewardClaimed(int rubies) { return "Today's reward: " + Plural(rubies, "ruby", "rubies") + "."; }

// The direction is told by the word, so a loss is negated first: 95 and -5 give "Rubies: 95, 5
// fewer." No change leaves just the balance.
std::string Balance(int balance, int change) {
  std::string out = "Rubies: " + std::to_string(balance);
  if (change > 0) out += ", " + std::to_string(change) + " more";
  else if (change < 0) out += ", " + std::to_string(-change) + " fewer";
  return out + ".";
}

}  // namespace Lumora::SpokenText
