/*
 * Loads the word sources and works out once, at construction, which words may be answers. The
 * constructor filters the dictionary by list size, tier, frequency and name reading, and keeps the
 * ranks of the words that pass; AnswerRank is then a single hash lookup. Load stops at the first
 * source that fails.
 */
#include "tools/levelgen/word_sources.h"

#include "tools/levelgen/difficulty_curve.h"

namespace Lumora::LevelGen {

std::optional<WordSources> WordSources::Load(const WordSourcePaths& paths, std::string& error) {
  auto blocklist = Blocklist::Load(paths.blocklist, error);
  if (!blocklist) return std::nullopt;
  // The blocklist has to be loaded before this, because WordLists stores each word's tier while
  // loading.
  auto lists = WordLists::Load(paths.dict, kBonusListSize, kMinWordLength, kMaxWheelLetters, *blocklist, error);
  if (!lists) return std::nullopt;
  auto frequencies = WordFrequencies::Load(paths.frequencies, error);
  if (!frequencies) return std::nullopt;
  auto wordnet = WordNet::Load(paths.wordnet, error);
  if (!wordnet) return std::nullopt;
  return WordSources(std::move(*blocklist), std::move(*lists), std::move(*frequencies), std::move(*wordnet));
}

WordSources::WordSources(Blocklist blocklist, WordLists lists, WordFrequencies frequencies,
                         std::optional<WordNet> wordnet)
    : blocklist_(std::move(blocklist)),
      lists_(std::move(lists)),
      frequencies_(std::move(frequencies)),
      wordnet_(std::move(wordnet)) {
  // Works on the members, since the parameters have been moved from by now.
  for (const DictionaryWord& word : lists_.Words()) {
    if (word.size > kAnswerListSize || word.tier != WordTier::Accepted) continue;
    const std::optional<int> rank = frequencies_.Rank(word.text);
    if (!rank || *rank >= kMostFrequentWords) continue;
    // Spoken mostly with a capital and a name in its first sense: "wright", "newton".
    if (wordnet_ && frequencies_.MostlyCapitalised(word.text) && wordnet_->IsNameFirst(word.text)) continue;
    answerRanks_.emplace(word.text, *rank);
  }
}

// Matches the exact spelling, without folding case as Rank does; the stored words are all lower
// case.
std::optional<int> WordSources::AnswerRank(std::string_view word) const {
  const auto it = answerRanks_.find(std::string(word));
  if (it == answerRanks_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Lumora::LevelGen
