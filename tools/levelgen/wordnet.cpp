#include "tools/levelgen/wordnet.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "content/board_layout.h"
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
  std::string counts;
  if (!ReadTextFile(dir / "cntlist.rev", counts) || !wordnet.ReadSenseCounts(counts)) {
    error = "cannot read WordNet's " + (dir / "cntlist.rev").string() + " (Debian package wordnet-base)";
    return std::nullopt;
  }
  return wordnet;
}

bool WordNet::ReadSenseCounts(const std::string& text) {
  // lemma%ss_type:lex_filenum:lex_id:head_word:head_id sense_number tag_cnt; ss_type 5 is
  // an adjective satellite, filed with the adjectives.
  constexpr PartOfSpeech kBySynsetType[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                            PartOfSpeech::Adverb, PartOfSpeech::Adjective};
  std::istringstream lines(text);
  std::string line;
  size_t read = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string key;
    int sense = 0, count = 0;
    if (!(fields >> key >> sense >> count) || sense <= 0) continue;
    const size_t percent = key.find('%');
    if (percent == std::string::npos || percent + 1 >= key.size()) continue;
    const int type = key[percent + 1] - '1';
    if (type < 0 || type >= static_cast<int>(std::size(kBySynsetType))) continue;
    std::vector<int>& senses =
        Part(kBySynsetType[type]).senseCounts[BoardLayoutMath::ToLowerAnswer(key.substr(0, percent))];
    if (senses.size() <= static_cast<size_t>(sense)) senses.resize(static_cast<size_t>(sense) + 1, 0);
    senses[static_cast<size_t>(sense)] += count;
    ++read;
  }
  return read > 0;
}

bool WordNet::Has(PartOfSpeech pos, std::string_view lemma) const { return Part(pos).index.count(lemma) > 0; }

std::vector<WordNet::Candidate> WordNet::Candidates(std::string_view word) const {
  const std::string lower = BoardLayoutMath::ToLowerAnswer(word);
  std::vector<Candidate> candidates;
  const auto add = [&](std::string lemma, int count) {
    for (Candidate& known : candidates) {
      if (known.lemma != lemma) continue;
      if (&known != &candidates.front()) known.count += count;
      return;
    }
    candidates.push_back({std::move(lemma), count});
  };
  bool ownCommonSense = false;
  for (PartOfSpeech pos : kAllParts) {
    for (const WordSense& sense : Senses(lower, pos)) ownCommonSense = ownCommonSense || !sense.nameOnly;
  }
  if (HasAny(lower)) add(lower, CommonTaggedCount(lower));
  bool ruleMatched = false;
  for (PartOfSpeech pos : kAllParts) {
    const PosData& part = Part(pos);
    // A base counts by its senses of the part of speech it was reached through.
    const auto addBase = [&](std::string base) {
      if (!Has(pos, base)) return false;
      bool common = false;
      for (const WordSense& sense : Senses(base, pos)) common = common || !sense.nameOnly;
      const int count = CommonTaggedCount(base, pos);
      add(std::move(base), count);
      return common;
    };
    // An irregular form is listed as one whatever else the word is ("saw" is also a form
    // of "see").
    const auto [first, last] = part.exceptions.equal_range(lower);
    for (auto it = first; it != last; ++it) static_cast<void>(addBase(it->second));
    // The suffix rules read a word that means nothing of its own but names ("was"); of a
    // word that does, only a noun's plural ("eyes" is also the plural of "eye"), so that
    // "bed" is no form of "be" and "owner" no comparative of "own".
    // The first part of speech whose rules reach a common word ends them: "bees" are bees,
    // not "be" + "es".
    if (ruleMatched || (ownCommonSense && !(pos == PartOfSpeech::Noun && Has(pos, lower)))) continue;
    for (const Detachment& rule : kDetachments[static_cast<int>(pos)]) {
      if (lower.size() <= rule.ending.size() || !lower.ends_with(rule.ending)) continue;
      if (addBase(lower.substr(0, lower.size() - rule.ending.size()) + std::string(rule.replacement)))
        ruleMatched = true;
    }
  }
  return candidates;
}

std::vector<std::string> WordNet::Lemmas(std::string_view word) const {
  std::vector<std::string> lemmas;
  for (Candidate& candidate : Candidates(word)) lemmas.push_back(std::move(candidate.lemma));
  return lemmas;
}

std::optional<std::string> WordNet::Lemma(std::string_view word) const {
  const std::vector<Candidate> candidates = Candidates(word);
  if (candidates.empty()) return std::nullopt;
  // A name counts for nothing here: "sat" is read as "sit", not as Saturday. On a tie the
  // word itself, which comes first, stays.
  const Candidate* best = &candidates.front();
  for (const Candidate& candidate : candidates) {
    if (candidate.count > best->count) best = &candidate;
  }
  return best->lemma;
}

bool WordNet::HasAny(std::string_view lemma) const {
  for (PartOfSpeech pos : kAllParts) {
    if (Has(pos, lemma)) return true;
  }
  return false;
}

int WordNet::CommonTaggedCount(std::string_view lemma, PartOfSpeech pos) const {
  int count = 0;
  for (const WordSense& sense : Senses(lemma, pos)) count += sense.nameOnly ? 0 : sense.taggedCount;
  return count;
}

int WordNet::CommonTaggedCount(std::string_view lemma) const {
  int count = 0;
  for (PartOfSpeech pos : kAllParts) count += CommonTaggedCount(lemma, pos);
  return count;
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
  const auto counts = part.senseCounts.find(lemma);
  for (size_t i = 0; i < it->second.offsets.size(); ++i) {
    const long offset = it->second.offsets[i];
    const size_t senseNumber = i + 1;
    const int taggedCount =
        counts != part.senseCounts.end() && senseNumber < counts->second.size() ? counts->second[senseNumber] : 0;
    if (offset < 0 || static_cast<size_t>(offset) >= part.data.size()) continue;
    const size_t end = part.data.find('\n', static_cast<size_t>(offset));
    const std::string_view line = std::string_view(part.data).substr(offset, end - offset);
    // offset lex_filenum ss_type w_cnt(hex) word lex_id [word lex_id...] ...
    std::istringstream fields{std::string(line.substr(0, line.find(" | ")))};
    std::string skip, count;
    fields >> skip >> skip >> skip >> count;
    const int words = static_cast<int>(std::stoul(count, nullptr, 16));
    bool lowerSpelling = false, capitalSpelling = false;
    for (int w = 0; w < words; ++w) {
      std::string spelled, lexId;
      fields >> spelled >> lexId;
      const size_t marker = spelled.find('(');  // adjective markers such as "(a)"
      if (marker != std::string::npos) spelled.resize(marker);
      if (BoardLayoutMath::ToLowerAnswer(spelled) != lemma) continue;
      (HasCapital(spelled) ? capitalSpelling : lowerSpelling) = true;
    }
    senses.push_back({pos, GlossOf(line), capitalSpelling && !lowerSpelling, taggedCount});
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
