#pragma once
// What a word means, for the board's "tap a found row" banner and `lumora levels define`:
// read from the content file words/definitions.txt that the level generator compiles from
// WordNet. Each line is "word<TAB>sense|sense" or "word<TAB>@lemma" (a form of a word
// listed in the file); lines are sorted by word and # starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora {

struct WordDefinition {
  std::string word;                 // as asked, lower case
  std::string lemma;                // the word it is a form of, or the word itself
  std::vector<std::string> senses;  // "noun: gloss", most common first
};

class WordDefinitions {
 public:
  static constexpr char kFieldSeparator = '\t';
  static constexpr char kSenseSeparator = '|';
  static constexpr char kFormMark = '@';
  static constexpr const char* kFileInContent = "words/definitions.txt";

  // Reads a definitions file; a missing or unreadable one gives an empty set (every word
  // then says it has no definition) and one log line.
  static WordDefinitions Load(const std::filesystem::path& file);
  // The running game's file, read on the first look-up rather than at start.
  static const WordDefinitions& Shared();

  // The definition of a word in any case; nothing for a word without an entry.
  std::optional<WordDefinition> Find(std::string_view word) const;
  size_t Size() const { return entries_.size(); }
  // Every word with senses of its own (not the forms pointing at another), in file order.
  std::vector<std::string> WordsWithSenses() const;

 private:
  struct Entry {
    std::string word;
    std::string text;
  };
  const Entry* Lookup(std::string_view lowerWord) const;
  std::vector<Entry> entries_;  // sorted by word
};

// The lines the board shows for a word, and `levels define` prints: the word in capitals
// (with the word it is a form of), then one line per sense; or the one line saying there
// is no definition.
std::vector<std::string> DefinitionLines(std::string_view word, const WordDefinitions& definitions);
// The line shown for a word without an entry.
std::string NoDefinitionLine(std::string_view word);

}  // namespace Lumora
