/*
 * Sorts words into tiers by looking up their possible base forms in sets of listed words. Load
 * fills the sets from one JSON list and four text files, and gives no list at all if one of them
 * fails. The Add methods and TierOf fold case the same way, so lookups match however a word is
 * written.
 */
#include "tools/levelgen/blocklist.h"

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/board_layout.h"
#include "tools/levelgen/inflections.h"
#include "tools/levelgen/text_file.h"

namespace Lumora::LevelGen {

namespace {

constexpr const char* kShippedListFile = "naughty_words_en.json";
constexpr const char* kNeverAcceptedFile = "never_accepted_words.txt";
constexpr const char* kNeverAnswerFile = "never_answer_words.txt";
constexpr const char* kNeverAnswerExactFile = "never_answer_exact.txt";
constexpr const char* kNotFormsFile = "not_forms_of_listed_words.txt";
constexpr char kCommentMark = '#';
// Shorter bases would make ordinary words look like forms of them ("ho" -> "hoes").
constexpr size_t kMinBaseLength = 3;

// One word per line; blank lines and lines starting with # are skipped.
std::optional<std::vector<std::string>> ReadWordFile(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!ReadTextFile(file, text)) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::vector<std::string> words;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Trailing spaces and carriage returns are stripped first, so a blank line with Windows line
    // endings counts as empty. Leading spaces stay, so a comment mark must be the first character.
    if (line.empty() || line.front() == kCommentMark) continue;
    words.push_back(line);
  }
  return words;
}

}  // namespace

std::filesystem::path Blocklist::DefaultDir() {
  return std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR).parent_path() / "tools" / "levelgen";
}

std::optional<Blocklist> Blocklist::Load(const std::filesystem::path& dir, std::string& error) {
  std::string text;
  if (!ReadTextFile(dir / kShippedListFile, text)) {
    error = "cannot read " + (dir / kShippedListFile).string();
    return std::nullopt;
  }
  // With exceptions turned off, malformed JSON yields a discarded value. That is not an array
  // either, so the one check below covers both cases.
  const nlohmann::json shipped = nlohmann::json::parse(text, nullptr, false);
  if (!shipped.is_array()) {
    error = (dir / kShippedListFile).string() + " is not a JSON list";
    return std::nullopt;
  }
  const auto neverAccepted = ReadWordFile(dir / kNeverAcceptedFile, error);
  // Each file is read only if the one before it succeeded. The error therefore keeps the first
  // failure, and testing the last result is enough to know that all were read.
  const auto neverAnswer = neverAccepted ? ReadWordFile(dir / kNeverAnswerFile, error) : std::nullopt;
  const auto exact = neverAnswer ? ReadWordFile(dir / kNeverAnswerExactFile, error) : std::nullopt;
  const auto notForms = exact ? ReadWordFile(dir / kNotFormsFile, error) : std::nullopt;
  if (!notForms) return std::nullopt;

  Blocklist list;
  // These three sets must be filled before the shipped entries are sorted, because TierOf consults
  // them to decide where an entry belongs.
  for (const std::string& word : *neverAnswer) list.AddNeverAnswer(word);
  for (const std::string& word : *exact) list.AddNeverAnswerExact(word);
  for (const std::string& word : *notForms) list.AddNotAForm(word);
  for (const auto& entry : shipped) {
    if (!entry.is_string()) continue;
    // A form of one of our never-an-answer words ("humping") goes to that tier with it.
    const std::string word = BoardLayoutMath::ToLowerAnswer(entry.get<std::string>());
    // An entry already covered by the milder tier is not added, since a never-accepted entry would
    // win over it in TierOf.
    if (list.TierOf(word) != WordTier::NeverAnswer) list.AddNeverAccepted(word);
  }
  // These words are added without that check, so they outrank a never-answer entry of the same
  // spelling.
  for (const std::string& word : *neverAccepted) list.AddNeverAccepted(word);
  return list;
}

void Blocklist::AddNeverAccepted(std::string_view word) { neverAccepted_.insert(BoardLayoutMath::ToLowerAnswer(word)); }
void Blocklist::AddNeverAnswer(std::string_view word) { neverAnswer_.insert(BoardLayoutMath::ToLowerAnswer(word)); }
void Blocklist::AddNeverAnswerExact(std::string_view word) {
  neverAnswerExact_.insert(BoardLayoutMath::ToLowerAnswer(word));
}

void Blocklist::AddNotAForm(std::string_view word) { notForms_.insert(BoardLayoutMath::ToLowerAnswer(word)); }

WordTier Blocklist::TierOf(std::string_view word) const {
  WordTier tier = WordTier::Accepted;
  const std::string lower = BoardLayoutMath::ToLowerAnswer(word);
  // A word listed as not a form is looked up under its own spelling only; other words are also
  // tried under the bases they could be inflected from.
  const std::vector<std::string> bases =
      notForms_.count(lower) ? std::vector<std::string>{lower} : PossibleBases(lower, kMinBaseLength);
  for (const std::string& base : bases) {
    if (neverAccepted_.count(base)) return WordTier::NeverAccepted;
    // Only remembered, not returned, because a later base may still be in the stricter tier.
    if (neverAnswer_.count(base)) tier = WordTier::NeverAnswer;
  }
  // Relies on the word's own spelling coming first among the bases, so that inflections of an
  // exact entry are not caught.
  if (neverAnswerExact_.count(bases.front())) tier = WordTier::NeverAnswer;
  return tier;
}

}  // namespace Lumora::LevelGen
