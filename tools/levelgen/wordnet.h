#pragma once
// Meanings of English words from WordNet 3.0 (Debian package wordnet-base): the lemma a
// word is a form of, found by WordNet's own morphology (its exception lists, then its
// suffix rules, for every part of speech), and the glosses of the lemma's senses with how
// often each was met in WordNet's tagged texts (its cntlist).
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
  std::string gloss;      // the definition, without the example sentences
  bool nameOnly = false;  // the sense spells the word only with a capital ("Newton")
  int taggedCount = 0;    // times this sense was met in WordNet's tagged texts
};

class WordNet {
 public:
  static constexpr const char* kDefaultDir = "/usr/share/wordnet";

  // Reads index.*, data.*, *.exc and cntlist.rev; nothing (and the reason in error) when a
  // file is missing.
  static std::optional<WordNet> Load(const std::filesystem::path& dir, std::string& error);

  // Every lemma the word may be filed under, lower case: the word itself when it has an
  // entry, then the bases WordNet's morphology finds for each part of speech (exception
  // lists first, then the suffix rules: all of them for a word with no common sense of its
  // own, else only a noun's plural), without repeats.
  std::vector<std::string> Lemmas(std::string_view word) const;
  // The one lemma the word is read as: of Lemmas(), the one met most often in the tagged
  // texts as a common word ("was" is a form of "be", not of "wa"); the word itself on a tie.
  std::optional<std::string> Lemma(std::string_view word) const;
  // The senses of a lemma of one part of speech, in WordNet's order (most frequent first).
  std::vector<WordSense> Senses(std::string_view lemma, PartOfSpeech pos) const;
  // How many times the lemma's senses of that part of speech were met in WordNet's tagged
  // texts (0 when it has none).
  int TaggedCount(std::string_view lemma, PartOfSpeech pos) const;
  // The same over every part of speech, counting only the senses that are not names.
  int CommonTaggedCount(std::string_view lemma) const;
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
    // lemma -> tagged count of its sense 1, 2, ... (index 0 unused), from cntlist.rev
    std::map<std::string, std::vector<int>, std::less<>> senseCounts;
  };
  bool Has(PartOfSpeech pos, std::string_view lemma) const;
  struct Candidate {
    std::string lemma;
    int count = 0;  // common senses met in the tagged texts, in the parts it was reached by
  };
  std::vector<Candidate> Candidates(std::string_view word) const;
  bool HasAny(std::string_view lemma) const;
  int CommonTaggedCount(std::string_view lemma, PartOfSpeech pos) const;
  bool ReadSenseCounts(const std::string& text);
  const PosData& Part(PartOfSpeech pos) const { return parts_[static_cast<int>(pos)]; }
  PosData& Part(PartOfSpeech pos) { return parts_[static_cast<int>(pos)]; }

  PosData parts_[4];
};

}  // namespace Lumora::LevelGen
