#include "content/word_definitions.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "config/settings.h"
#include "content/board_layout.h"
#include "engine/debugger.h"

namespace Lumora {

namespace {
constexpr char kCommentMark = '#';
}  // namespace

WordDefinitions WordDefinitions::Load(const std::filesystem::path& file) {
  WordDefinitions definitions;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    Debugger::Log("WordDefinitions: cannot read " + file.string() + "; no word has a definition");
    return definitions;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == kCommentMark) continue;
    const size_t tab = line.find(kFieldSeparator);
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) continue;
    definitions.entries_.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  // The generator writes the file sorted; a hand-edited one still works.
  std::stable_sort(definitions.entries_.begin(), definitions.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.word < b.word; });
  return definitions;
}

const WordDefinitions& WordDefinitions::Shared() {
  // Kept per content folder: tests and the tool may point the game at another one.
  static std::map<std::filesystem::path, WordDefinitions> loaded;
  const std::filesystem::path file = Settings::Current().contentDir / kFileInContent;
  auto it = loaded.find(file);
  if (it == loaded.end()) it = loaded.emplace(file, Load(file)).first;
  return it->second;
}

const WordDefinitions::Entry* WordDefinitions::Lookup(std::string_view lowerWord) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), lowerWord,
                                   [](const Entry& entry, std::string_view w) { return entry.word < w; });
  return it != entries_.end() && it->word == lowerWord ? &*it : nullptr;
}

std::optional<WordDefinition> WordDefinitions::Find(std::string_view word) const {
  WordDefinition definition;
  definition.word = BoardLayoutMath::ToLowerAnswer(word);
  definition.lemma = definition.word;
  const Entry* entry = Lookup(definition.word);
  // A form points at its lemma once; the lemma's own line holds the senses.
  if (entry && !entry->text.empty() && entry->text.front() == kFormMark) {
    definition.lemma = entry->text.substr(1);
    entry = Lookup(definition.lemma);
    if (entry && !entry->text.empty() && entry->text.front() == kFormMark) entry = nullptr;
  }
  if (!entry) return std::nullopt;
  std::istringstream senses(entry->text);
  std::string sense;
  while (std::getline(senses, sense, kSenseSeparator)) {
    if (!sense.empty()) definition.senses.push_back(sense);
  }
  if (definition.senses.empty()) return std::nullopt;
  return definition;
}

std::string NoDefinitionLine(std::string_view word) {
  return "No definition for " + BoardLayoutMath::ToUpperAnswer(word);
}

std::vector<std::string> DefinitionLines(std::string_view word, const WordDefinitions& definitions) {
  const std::optional<WordDefinition> definition = definitions.Find(word);
  if (!definition) return {NoDefinitionLine(word)};
  std::string title = BoardLayoutMath::ToUpperAnswer(definition->word);
  if (definition->lemma != definition->word)
    title += " (a form of " + BoardLayoutMath::ToUpperAnswer(definition->lemma) + ")";
  std::vector<std::string> lines{title};
  lines.insert(lines.end(), definition->senses.begin(), definition->senses.end());
  return lines;
}

std::vector<std::string> WordDefinitions::WordsWithSenses() const {
  std::vector<std::string> words;
  for (const Entry& entry : entries_)
    if (!entry.text.empty() && entry.text.front() != kFormMark) words.push_back(entry.word);
  return words;
}

}  // namespace Lumora
