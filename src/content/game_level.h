#pragma once
// One level as the content ships it: the wheel letters, the hidden answers and the bonus words.
#include <string>

namespace Lumora {

struct GameLevel {
  std::string word;        // wheel letters; surrounding white space is not a letter
  std::string answers;     // answer words joined by "|", any case, any order
  std::string validWords;  // lower-case bonus words joined by "|"
};

}  // namespace Lumora
