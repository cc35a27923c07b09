#pragma once
// The SCOWL English word lists, reduced to the words a level can use: a to z only (no
// proper names, contractions, possessives or accents), of wheel length. Each word
// remembers the smallest list size it appears in (10 is the most common) and its
// blocklist tier, so that callers can both use and count the words they refuse.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/blocklist.h"

namespace Lumora::LevelGen {

struct DictionaryWord {
  std::string text;
  int size = 0;  // SCOWL size of the smallest list holding the word
  WordTier tier = WordTier::Accepted;
};

class WordLists {
 public:
  static constexpr const char* kDefaultDir = "/usr/share/dict/scowl";

  // Reads english-words.N and american-words.N for every SCOWL size N up to maxSize.
  static std::optional<WordLists> Load(const std::filesystem::path& dir, int maxSize, int minLength, int maxLength,
                                       const Blocklist& blocklist, std::string& error);

  // Every kept word, alphabetically.
  const std::vector<DictionaryWord>& Words() const { return words_; }
  // Words of this length whose size is at most maxSize, alphabetically.
  std::vector<std::string> WordsOfLength(int length, int maxSize) const;
  // The kept word, or nothing.
  const DictionaryWord* Find(std::string_view text) const;
  // Every kept word spelled from these letters (each used at most as often as given) with
  // size at most maxSize, alphabetically, whatever its tier.
  std::vector<DictionaryWord> Formable(std::string_view letters, int maxSize) const;

 private:
  int minLength_ = 0;
  std::vector<DictionaryWord> words_;
  std::map<std::string, std::vector<size_t>, std::less<>> byLetters_;  // sorted letters -> words_
};

}  // namespace Lumora::LevelGen
