/*
 * Folds case and counts the letters a to z, so that a word and a wheel can be compared letter by
 * letter whatever their order or case. Bytes outside ASCII letters are never counted.
 */
#include "tools/levelgen/letter_counts.h"

#include <algorithm>

#include "content/board_layout.h"

namespace Lumora::LevelGen {

namespace {
bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
char FoldCase(char ch) { return IsUpper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch; }
}  // namespace

bool IsLowerLetters(std::string_view word) { return !word.empty() && std::all_of(word.begin(), word.end(), IsLower); }

bool IsAsciiLetters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) { return IsLower(ch) || IsUpper(ch); });
}

LetterCounts CountLetters(std::string_view word) {
  LetterCounts counts{};
  for (char ch : word) {
    const char folded = FoldCase(ch);
    if (IsLower(folded)) ++counts[folded - 'a'];
  }
  return counts;
}

bool CanSpell(std::string_view word, const LetterCounts& wheel) {
  // Counting skips other characters, so without this test "it's" would pass as "its"; an empty
  // word is refused too.
  if (!IsAsciiLetters(word)) return false;
  const LetterCounts needed = CountLetters(word);
  for (size_t i = 0; i < needed.size(); ++i) {
    // With the wheel "these", "sees" fails: it needs two s and the wheel holds one.
    if (needed[i] > wheel[i]) return false;
  }
  return true;
}

std::string SortedLetters(std::string_view word) {
  std::string letters = BoardLayoutMath::ToLowerAnswer(word);
  std::sort(letters.begin(), letters.end());
  return letters;
}

}  // namespace Lumora::LevelGen
