/*
 * Loads word list files into an alphabetical vector and an index from sorted letters to positions
 * in it, so that anagrams share one key. Find relies on the order of the vector; Formable relies
 * on the index, looking up each selection of the wheel's letters instead of testing every word.
 * Load fills both together, and they must stay in step.
 */
#include "tools/levelgen/word_lists.h"

#include <algorithm>
#include <fstream>

#include "tools/levelgen/letter_counts.h"

namespace Lumora::LevelGen {

namespace {

// SCOWL's list sizes; a "size up to N" list is all of these up to N together.
constexpr int kScowlSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
constexpr const char* kListPrefixes[] = {"english-words.", "american-words."};

}  // namespace

std::optional<WordLists> WordLists::Load(const std::filesystem::path& dir, int maxSize, int minLength, int maxLength,
                                         const Blocklist& blocklist, std::string& error) {
  std::map<std::string, int> sizes;
  int filesRead = 0;
  for (int size : kScowlSizes) {
    // Needs kScowlSizes in ascending order, as does the emplace below, which keeps the first size
    // seen for a word.
    if (size > maxSize) break;
    for (const char* prefix : kListPrefixes) {
      std::ifstream in(dir / (prefix + std::to_string(size)), std::ios::binary);
      if (!in.is_open()) continue;
      ++filesRead;
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const int length = static_cast<int>(line.size());
        if (length < minLength || length > maxLength || !IsLowerLetters(line)) continue;
        sizes.emplace(line, size);  // the first, smallest size wins
      }
    }
  }
  if (filesRead == 0) {
    error = "no SCOWL word lists in " + dir.string();
    return std::nullopt;
  }
  WordLists lists;
  lists.minLength_ = minLength;
  // The map hands out its words alphabetically and once each, which gives words_ the order that
  // Find's binary search needs.
  for (const auto& [text, size] : sizes) {
    lists.byLetters_[SortedLetters(text)].push_back(lists.words_.size());
    lists.words_.push_back({text, size, blocklist.TierOf(text)});
  }
  return lists;
}

std::vector<std::string> WordLists::WordsOfLength(int length, int maxSize) const {
  std::vector<std::string> result;
  for (const DictionaryWord& word : words_) {
    if (static_cast<int>(word.text.size()) == length && word.size <= maxSize) result.push_back(word.text);
  }
  return result;
}

const DictionaryWord* WordLists::Find(std::string_view text) const {
  const auto it = std::lower_bound(words_.begin(), words_.end(), text,
                                   [](const DictionaryWord& word, std::string_view t) { return word.text < t; });
  return it != words_.end() && it->text == text ? &*it : nullptr;
}

std::vector<DictionaryWord> WordLists::Formable(std::string_view letters, int maxSize) const {
  const std::string sorted = SortedLetters(letters);
  const int n = static_cast<int>(sorted.size());
  // Every sub-multiset of the letters, as sorted text; a wheel has few enough letters.
  std::vector<std::string> keys;
  // Each bit picks one letter; since the letters are sorted, every key is sorted too and can match
  // byLetters_. The work doubles with each letter, and n must stay below the bit width of
  // unsigned.
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    std::string key;
    for (int i = 0; i < n; ++i) {
      if (mask & (1u << i)) key.push_back(sorted[i]);
    }
    if (static_cast<int>(key.size()) >= minLength_) keys.push_back(std::move(key));
  }
  std::sort(keys.begin(), keys.end());
  // Repeated letters make equal keys: "good" sorts to "dgoo", where masks 7 and 11 both give
  // "dgo". Without this step the words under that key would be returned twice.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  std::vector<DictionaryWord> result;
  for (const std::string& key : keys) {
    const auto it = byLetters_.find(key);
    if (it == byLetters_.end()) continue;
    for (size_t index : it->second) {
      if (words_[index].size <= maxSize) result.push_back(words_[index]);
    }
  }
  // Results arrive grouped by key, so the alphabetical order has to be restored by text.
  std::sort(result.begin(), result.end(),
            [](const DictionaryWord& a, const DictionaryWord& b) { return a.text < b.text; });
  return result;
}

}  // namespace Lumora::LevelGen
