#include "tools/levelgen/definitions_file.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "board/word_definitions.h"

namespace Lumora::LevelGen {

namespace {

constexpr size_t kMaxSenses = 2;
constexpr PartOfSpeech kParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                   PartOfSpeech::Adverb};
constexpr const char* kHeader =
    "# Definitions of the words of the levels, compiled from WordNet 3.0 by `lumora levels generate`.\n"
    "# WordNet is (c) Princeton University; its licence is in WORDNET_LICENSE.txt beside this file.\n"
    "# word TAB sense|sense, or word TAB @lemma for a form of a word listed here; sorted by word.\n";

}  // namespace

std::vector<std::string> ChosenSenses(const WordNet& wordnet, const std::string& lemma) {
  // Parts of speech by how often WordNet met the word in each, the commonest first; a
  // part's first sense is its commonest.
  std::vector<PartOfSpeech> parts(std::begin(kParts), std::end(kParts));
  std::stable_sort(parts.begin(), parts.end(), [&](PartOfSpeech a, PartOfSpeech b) {
    return wordnet.TaggedCount(lemma, a) > wordnet.TaggedCount(lemma, b);
  });
  std::vector<WordSense> ordinary, names;
  for (bool firstSenses : {true, false}) {
    for (PartOfSpeech pos : parts) {
      const std::vector<WordSense> senses = wordnet.Senses(lemma, pos);
      // The first pass takes each part's first sense, the second pass the rest.
      for (size_t i = firstSenses ? 0 : 1; i < (firstSenses ? std::min<size_t>(1, senses.size()) : senses.size()); ++i) {
        if (senses[i].gloss.empty()) continue;
        (senses[i].nameOnly ? names : ordinary).push_back(senses[i]);
      }
    }
  }
  // People and places named so come only when the word means nothing else.
  const std::vector<WordSense>& chosen = ordinary.empty() ? names : ordinary;
  std::vector<std::string> texts;
  for (const WordSense& sense : chosen) {
    if (texts.size() >= kMaxSenses) break;
    texts.push_back(std::string(WordNet::PosName(sense.pos)) + ": " + sense.gloss);
  }
  return texts;
}

std::string DefinitionsFileText(const WordNet& wordnet, const std::set<std::string>& words) {
  std::map<std::string, std::string> lines;
  const auto defineLemma = [&](const std::string& lemma) {
    if (lines.count(lemma)) return !lines[lemma].empty() && lines[lemma].front() != WordDefinitions::kFormMark;
    std::string text;
    for (const std::string& sense : ChosenSenses(wordnet, lemma)) {
      if (!text.empty()) text.push_back(WordDefinitions::kSenseSeparator);
      text += sense;
    }
    if (text.empty()) return false;
    lines[lemma] = text;
    return true;
  };
  for (const std::string& word : words) {
    const auto lemma = wordnet.Lemma(word);
    if (!lemma || !defineLemma(*lemma)) continue;
    if (*lemma != word) lines.emplace(word, std::string(1, WordDefinitions::kFormMark) + *lemma);
  }
  std::string text = kHeader;
  for (const auto& [word, definition] : lines) text += word + WordDefinitions::kFieldSeparator + definition + "\n";
  return text;
}

bool WriteDefinitionsFile(const std::filesystem::path& file, const WordNet& wordnet,
                          const std::set<std::string>& words, std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << DefinitionsFileText(wordnet, words);
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace Lumora::LevelGen
