#pragma once
// A word riddle: the meaning of one of the game's words, and a few words of the same length
// to choose from. Made from the definitions the levels ship with.
#include <optional>
#include <string>
#include <vector>

namespace Lumora {

class SeededRandom;
class WordDefinitions;

struct Riddle {
  std::string clue;                  // "(noun) a hot drink ..."
  std::vector<std::string> choices;  // upper case, shuffled
  int answer = 0;                    // index into choices

  // A riddle of `choiceCount` choices; none when the definitions have too few fitting words.
  static std::optional<Riddle> Make(const WordDefinitions& definitions, SeededRandom& random, int choiceCount);
};

}  // namespace Lumora
