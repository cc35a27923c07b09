#include "content/riddle.h"

#include <algorithm>
#include <cctype>

#include "content/word_definitions.h"
#include "engine/seeded_random.h"

namespace Lumora {
namespace {

constexpr size_t kMinLength = 3, kMaxLength = 7;
constexpr int kTries = 40;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool Fits(const std::string& word) {
  return word.size() >= kMinLength && word.size() <= kMaxLength &&
         std::all_of(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "noun: gloss" reads as "(noun) gloss". Only a word's own meaning makes a fair riddle (a
// form's is its lemma's: "a form of BE"), and a gloss that names the word or its lemma
// would give it away.
std::optional<std::string> Clue(const WordDefinition& definition) {
  if (definition.senses.empty() || definition.lemma != definition.word) return std::nullopt;
  std::string sense = definition.senses.front();
  const size_t colon = sense.find(": ");
  if (colon != std::string::npos) sense = "(" + sense.substr(0, colon) + ") " + sense.substr(colon + 2);
  const std::string lower = Lower(sense);
  for (const std::string* named : {&definition.word, &definition.lemma}) {
    if (lower.find(Lower(*named)) != std::string::npos) return std::nullopt;
  }
  return sense;
}

}  // namespace

std::optional<Riddle> Riddle::Make(const WordDefinitions& definitions, SeededRandom& random, int choiceCount) {
  std::vector<std::string> words = definitions.WordsWithSenses();
  std::erase_if(words, [](const std::string& w) { return !Fits(w); });
  if (words.size() < static_cast<size_t>(choiceCount) || choiceCount < 2) return std::nullopt;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::string& word = words[random.Below(static_cast<uint32_t>(words.size()))];
    const auto definition = definitions.Find(word);
    const auto clue = definition ? Clue(*definition) : std::nullopt;
    if (!clue) continue;
    // Other words of the same length, so the length gives nothing away.
    std::vector<std::string> others;
    for (const std::string& w : words)
      if (w.size() == word.size() && w != word) others.push_back(w);
    if (others.size() < static_cast<size_t>(choiceCount - 1)) continue;
    Riddle riddle;
    riddle.clue = *clue;
    riddle.choices.push_back(Upper(word));
    while (riddle.choices.size() < static_cast<size_t>(choiceCount)) {
      const std::string pick = Upper(others[random.Below(static_cast<uint32_t>(others.size()))]);
      if (std::find(riddle.choices.begin(), riddle.choices.end(), pick) == riddle.choices.end())
        riddle.choices.push_back(pick);
    }
    const int at = static_cast<int>(random.Below(static_cast<uint32_t>(choiceCount)));
    std::swap(riddle.choices[0], riddle.choices[static_cast<size_t>(at)]);
    riddle.answer = at;
    return riddle;
  }
  return std::nullopt;
}

}  // namespace Lumora
