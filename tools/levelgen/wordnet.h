#pragma once
// Meanings of English words from WordNet 3.0 (Debian package wordnet-base): the lemma a
// word is a form of, found by WordNet's own morphology (its exception lists, then its
// suffix rules), and the glosses of the lemma's senses, most frequent first.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::LevelGen {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

struct WordSense {
  PartOfSpeech pos = PartOfSpeech::Noun;
  std::string gloss;          // the definition, without the example sentences
  bool nameOnly = false;      // the sense spells the word only with a capital ("Newton")
};

class WordNet {
 public:
  static constexpr const char* kDefaultDir = "/usr/share/wordnet";

  // Reads index.*, data.* and *.exc; nothing (and the reason in error) when a file is missing.
  static std::optional<WordNet> Load(const std::filesystem::path& dir, std::string& error);

  // The lemma WordNet files the word under: the word itself when it has an entry, else the
  // base its morphology finds (nouns, then verbs, adjectives, adverbs); lower case.
  std::optional<std::string> Lemma(std::string_view word) const;
  // The senses of a lemma of one part of speech, most frequent first.
  std::vector<WordSense> Senses(std::string_view lemma, PartOfSpeech pos) const;
  // How many times the lemma's senses of that part of speech were met in WordNet's tagged
  // texts (0 when it has none).
  int TaggedCount(std::string_view lemma, PartOfSpeech pos) const;
  // True when WordNet knows the word but never met it as a common word in its tagged texts
  // ("tony"), or when its first sense is a name and it is nothing but a noun ("newton",
  // "wright"): together with a mostly capitalised spoken use, a word read as a name.
  bool IsNameFirst(std::string_view word) const;

  static const char* PosName(PartOfSpeech pos);

 private:
  struct IndexEntry {
    int taggedCount = 0;
    std::vector<long> offsets;  // byte offsets into the data file, in sense order
  };
  struct PosData {
    std::map<std::string, IndexEntry, std::less<>> index;
    std::multimap<std::string, std::string, std::less<>> exceptions;  // form -> base
    std::string data;
  };
  bool Has(PartOfSpeech pos, std::string_view lemma) const;
  std::optional<std::string> BaseOf(std::string_view word, PartOfSpeech pos) const;
  const PosData& Part(PartOfSpeech pos) const { return parts_[static_cast<int>(pos)]; }

  PosData parts_[4];
};

}  // namespace Lumora::LevelGen
