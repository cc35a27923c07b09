#include "tools/levelgen/wordnet.h"

#include <sstream>

#include "board/board_layout.h"
#include "tools/levelgen/text_file.h"

namespace Lumora::LevelGen {

namespace {

constexpr PartOfSpeech kAllParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                      PartOfSpeech::Adverb};
constexpr const char* kFileSuffix[] = {"noun", "verb", "adj", "adv"};

struct Detachment {
  std::string_view ending;
  std::string_view replacement;
};
// WordNet's suffix rules, per part of speech, in its order.
const std::vector<Detachment> kDetachments[] = {
    {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
};

// The licence header of every file starts with two spaces.
bool IsHeader(const std::string& line) { return line.empty() || line.front() == ' '; }

bool HasCapital(std::string_view text) {
  for (char ch : text) {
    if (ch >= 'A' && ch <= 'Z') return true;
  }
  return false;
}

// The gloss after "| " without its quoted examples, which start at the first '"'.
std::string GlossOf(std::string_view line) {
  const size_t bar = line.find(" | ");
  if (bar == std::string_view::npos) return "";
  std::string_view gloss = line.substr(bar + 3);
  const size_t quote = gloss.find('"');
  if (quote != std::string_view::npos) gloss = gloss.substr(0, quote);
  while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';' || gloss.back() == '\n')) gloss.remove_suffix(1);
  return std::string(gloss);
}

}  // namespace

const char* WordNet::PosName(PartOfSpeech pos) {
  static const char* const kNames[] = {"noun", "verb", "adjective", "adverb"};
  return kNames[static_cast<int>(pos)];
}

std::optional<WordNet> WordNet::Load(const std::filesystem::path& dir, std::string& error) {
  WordNet wordnet;
  for (PartOfSpeech pos : kAllParts) {
    PosData& part = wordnet.parts_[static_cast<int>(pos)];
    const std::string suffix = kFileSuffix[static_cast<int>(pos)];
    std::string indexText, exceptionText;
    for (const auto& [name, text] : {std::pair<std::string, std::string*>{"index." + suffix, &indexText},
                                     {"data." + suffix, &part.data},
                                     {suffix + ".exc", &exceptionText}}) {
      if (!ReadTextFile(dir / name, *text)) {
        error = "cannot read WordNet's " + (dir / name).string() + " (Debian package wordnet-base)";
        return std::nullopt;
      }
    }
    std::istringstream index(indexText);
    std::string line;
    while (std::getline(index, line)) {
      if (IsHeader(line)) continue;
      // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
      std::istringstream fields(line);
      std::string lemma, posLetter;
      int synsets = 0, pointers = 0, senses = 0;
      IndexEntry entry;
      fields >> lemma >> posLetter >> synsets >> pointers;
      for (int i = 0; i < pointers; ++i) fields >> posLetter;
      fields >> senses >> entry.taggedCount;
      long offset = 0;
      while (fields >> offset) entry.offsets.push_back(offset);
      part.index.emplace(std::move(lemma), std::move(entry));
    }
    std::istringstream exceptions(exceptionText);
    while (std::getline(exceptions, line)) {
      std::istringstream fields(line);
      std::string form, base;
      fields >> form;
      while (fields >> base) part.exceptions.emplace(form, base);
    }
  }
  return wordnet;
}

bool WordNet::Has(PartOfSpeech pos, std::string_view lemma) const { return Part(pos).index.count(lemma) > 0; }

std::optional<std::string> WordNet::BaseOf(std::string_view word, PartOfSpeech pos) const {
  const PosData& part = Part(pos);
  const auto [first, last] = part.exceptions.equal_range(word);
  for (auto it = first; it != last; ++it) {
    if (Has(pos, it->second)) return it->second;
  }
  for (const Detachment& rule : kDetachments[static_cast<int>(pos)]) {
    if (word.size() <= rule.ending.size() || !word.ends_with(rule.ending)) continue;
    std::string base(word.substr(0, word.size() - rule.ending.size()));
    base += rule.replacement;
    if (Has(pos, base)) return base;
  }
  return std::nullopt;
}

std::optional<std::string> WordNet::Lemma(std::string_view word) const {
  const std::string lower = BoardLayoutMath::ToLowerAnswer(word);
  for (PartOfSpeech pos : kAllParts) {
    if (Has(pos, lower)) return lower;
  }
  for (PartOfSpeech pos : kAllParts) {
    if (auto base = BaseOf(lower, pos)) return base;
  }
  return std::nullopt;
}

int WordNet::TaggedCount(std::string_view lemma, PartOfSpeech pos) const {
  const auto it = Part(pos).index.find(lemma);
  return it == Part(pos).index.end() ? 0 : it->second.taggedCount;
}

std::vector<WordSense> WordNet::Senses(std::string_view lemma, PartOfSpeech pos) const {
  std::vector<WordSense> senses;
  const PosData& part = Part(pos);
  const auto it = part.index.find(lemma);
  if (it == part.index.end()) return senses;
  for (long offset : it->second.offsets) {
    if (offset < 0 || static_cast<size_t>(offset) >= part.data.size()) continue;
    const size_t end = part.data.find('\n', static_cast<size_t>(offset));
    const std::string_view line = std::string_view(part.data).substr(offset, end - offset);
    // offset lex_filenum ss_type w_cnt(hex) word lex_id [word lex_id...] ...
    std::istringstream fields{std::string(line.substr(0, line.find(" | ")))};
    std::string skip, count;
    fields >> skip >> skip >> skip >> count;
    const int words = static_cast<int>(std::stoul(count, nullptr, 16));
    bool lowerSpelling = false, capitalSpelling = false;
    for (int i = 0; i < words; ++i) {
      std::string spelled, lexId;
      fields >> spelled >> lexId;
      const size_t marker = spelled.find('(');  // adjective markers such as "(a)"
      if (marker != std::string::npos) spelled.resize(marker);
      if (BoardLayoutMath::ToLowerAnswer(spelled) != lemma) continue;
      (HasCapital(spelled) ? capitalSpelling : lowerSpelling) = true;
    }
    senses.push_back({pos, GlossOf(line), capitalSpelling && !lowerSpelling});
  }
  return senses;
}

bool WordNet::IsNameFirst(std::string_view word) const {
  const std::string lower = BoardLayoutMath::ToLowerAnswer(word);
  int tagged = 0, parts = 0;
  for (PartOfSpeech pos : kAllParts) {
    tagged += TaggedCount(lower, pos);
    parts += Has(pos, lower) ? 1 : 0;
  }
  if (parts == 0) return false;  // the little words WordNet leaves out: "what", "you"
  // Never met as a common word in WordNet's texts ("tony"), or a name in its first sense
  // and nothing but a noun ("newton", "wright").
  if (tagged == 0) return true;
  const std::vector<WordSense> senses = Senses(lower, PartOfSpeech::Noun);
  return parts == 1 && !senses.empty() && senses.front().nameOnly;
}

}  // namespace Lumora::LevelGen
