#pragma once
// Everything the generator and the checker judge words by: the SCOWL lists (is it a word),
// the blocklist tiers, the spoken-word frequencies (how common) and WordNet (names and
// meanings), with which words may be answers and how common each of those is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/levelgen/blocklist.h"
#include "tools/levelgen/word_frequencies.h"
#include "tools/levelgen/word_lists.h"
#include "tools/levelgen/wordnet.h"

namespace Lumora::LevelGen {

struct WordSourcePaths {
  std::filesystem::path dict = WordLists::kDefaultDir;
  std::filesystem::path blocklist = Blocklist::DefaultDir();
  std::filesystem::path frequencies = WordFrequencies::DefaultFile();
  std::filesystem::path wordnet = WordNet::kDefaultDir;
  // The meanings written for the game of the words WordNet lacks (definitions_file.h).
  std::filesystem::path writtenDefinitions = Blocklist::DefaultDir() / "written_definitions.txt";
};

class WordSources {
 public:
  // Reads every source; nothing, with the reason in error, when one cannot be read.
  static std::optional<WordSources> Load(const WordSourcePaths& paths, std::string& error);
  // Sources given directly (tests); without WordNet no word counts as a name.
  WordSources(Blocklist blocklist, WordLists lists, WordFrequencies frequencies, std::optional<WordNet> wordnet);

  const Blocklist& blocklist() const { return blocklist_; }
  const WordLists& lists() const { return lists_; }
  const WordFrequencies& frequencies() const { return frequencies_; }
  const WordNet* wordnet() const { return wordnet_ ? &*wordnet_ : nullptr; }

  // For a word that may be an answer, its frequency rank; nothing for the others. An answer
  // is in the SCOWL lists up to kAnswerListSize, among the kMostFrequentWords most frequent
  // spoken words, in no blocklist tier, and not a word read first as a name ("newton").
  std::optional<int> AnswerRank(std::string_view word) const;

 private:
  Blocklist blocklist_;
  WordLists lists_;
  WordFrequencies frequencies_;
  std::optional<WordNet> wordnet_;
  std::unordered_map<std::string, int> answerRanks_;
};

}  // namespace Lumora::LevelGen
