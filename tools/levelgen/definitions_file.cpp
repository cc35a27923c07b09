/*
 * Builds the definitions text from the levels' words, a written list and WordNet. Each word is
 * resolved to a lemma, the lemma gets a line with its senses, and a word that differs from its
 * lemma gets a line pointing to it. Words for which no senses are found are left out.
 */
#include "tools/levelgen/definitions_file.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace Lumora::LevelGen {

namespace {

constexpr size_t kMaxSenses = 2;
constexpr PartOfSpeech kParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                   PartOfSpeech::Adverb};
constexpr const char* kHeader =
    "# Definitions of the words of the levels, compiled from WordNet 3.0 by `lumora levels generate`,\n"
    "# with the little words WordNet lacks from a list written for the game (tools/levelgen/written_definitions.txt).\n"
    "# WordNet is (c) Princeton University; its licence is in WORDNET_LICENSE.txt beside this file.\n"
    "# word TAB sense|sense, or word TAB @lemma for a form of a word listed here; sorted by word.\n";

// No senses give an empty string, which DefinitionsFileText takes as having no definition.
std::string JoinSenses(const std::vector<std::string>& senses) {
  std::string text;
  for (const std::string& sense : senses) {
    if (!text.empty()) text.push_back(WordDefinitions::kSenseSeparator);
    text += sense;
  }
  return text;
}

}  // namespace

std::vector<std::string> ChosenSenses(const WordNet& wordnet, const std::string& lemma) {
  // Parts of speech by how often WordNet met the word in each, so that among senses never
  // met the commoner part still comes first.
  std::vector<PartOfSpeech> parts(std::begin(kParts), std::end(kParts));
  // The sort is stable, so parts with equal counts keep the order of kParts: noun, verb,
  // adjective, adverb.
  std::stable_sort(parts.begin(), parts.end(), [&](PartOfSpeech a, PartOfSpeech b) {
    return wordnet.TaggedCount(lemma, a) > wordnet.TaggedCount(lemma, b);
  });
  std::vector<WordSense> ordinary, names;
  for (PartOfSpeech pos : parts) {
    for (WordSense& sense : wordnet.Senses(lemma, pos)) {
      if (sense.gloss.empty()) continue;
      (sense.nameOnly ? names : ordinary).push_back(std::move(sense));
    }
  }
  // People and places named so come only when the word means nothing else.
  std::vector<WordSense>& chosen = ordinary.empty() ? names : ordinary;
  // Stable again: senses with equal counts keep the order of parts set above, and WordNet's order
  // within a part.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const WordSense& a, const WordSense& b) { return a.taggedCount > b.taggedCount; });
  std::vector<std::string> texts;
  for (const WordSense& sense : chosen) {
    if (texts.size() >= kMaxSenses) break;
    texts.push_back(std::string(WordNet::PosName(sense.pos)) + ": " + sense.gloss);
  }
  return texts;
}

std::string DefinitionsFileText(const WordNet& wordnet, const WordDefinitions& written,
                                const std::set<std::string>& words) {
  // Holds finished lines by word: either joined senses or the form mark followed by a lemma. The
  // map's order is what sorts the file.
  std::map<std::string, std::string> lines;
  // The senses of a lemma, from the written list when it has the word, else from WordNet.
  const auto defineLemma = [&](const std::string& lemma) {
    // A lemma already stored as a pointer is refused, so no pointer leads to another pointer.
    if (const auto it = lines.find(lemma); it != lines.end())
      return !it->second.empty() && it->second.front() != WordDefinitions::kFormMark;
    const auto own = written.Find(lemma);
    // The written entry is used only if it defines this very word; one that refers to another
    // lemma has no senses to give here.
    const std::string text = JoinSenses(own && own->lemma == lemma ? own->senses : ChosenSenses(wordnet, lemma));
    if (text.empty()) return false;
    lines[lemma] = text;
    return true;
  };
  for (const std::string& word : words) {
    // The written list is asked first, so its choice of lemma overrides WordNet's.
    const auto own = written.Find(word);
    auto lemma = own ? std::optional<std::string>(own->lemma) : wordnet.Lemma(word);
    // A form of a form is shown through the last: "shots" through "shoot", not "shot".
    if (lemma && !own && *lemma != word) lemma = wordnet.Lemma(*lemma);
    if (!lemma || !defineLemma(*lemma)) continue;
    // emplace leaves an existing line alone, so a word that already has senses as another word's
    // lemma keeps them.
    if (*lemma != word) lines.emplace(word, std::string(1, WordDefinitions::kFormMark) + *lemma);
  }
  std::string text = kHeader;
  for (const auto& [word, definition] : lines) text += word + WordDefinitions::kFieldSeparator + definition + "\n";
  return text;
}

bool WriteDefinitionsFile(const std::filesystem::path& file, const WordNet& wordnet, const WordDefinitions& written,
                          const std::set<std::string>& words, std::string& error) {
  std::error_code ec;
  // The error code is not examined here: if the folder is missing, opening the file fails and the
  // check below reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << DefinitionsFileText(wordnet, written, words);
  // Closed before the check, so that a failure while flushing the last bytes is noticed too.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace Lumora::LevelGen
