#pragma once
// Letter arithmetic of the wheel: which words its letters can spell.
#include <array>
#include <string>
#include <string_view>

namespace Lumora::LevelGen {

using LetterCounts = std::array<int, 26>;

// True when every character is a to z (lower case).
bool IsLowerLetters(std::string_view word);
// True when every character is a to z in either case.
bool IsAsciiLetters(std::string_view word);

// Counts of a word's letters, case folded; other characters are not counted.
LetterCounts CountLetters(std::string_view word);
// True when the word uses each letter at most as often as the wheel holds it.
bool CanSpell(std::string_view word, const LetterCounts& wheel);
// The word's letters in alphabetical order, case folded: equal for anagrams.
std::string SortedLetters(std::string_view word);

}  // namespace Lumora::LevelGen
