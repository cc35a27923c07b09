#pragma once
// The words a level treats with care, in two tiers, read from this folder of the source tree:
// - never accepted (slurs, sexual and violent terms): in no field of any level, with every
//   inflection of them, whether or not the word lists hold that form;
// - never an answer (mild, ambiguous or adult words a player may still type, such as "sod",
//   "bra" or "damn", with their inflections; and, spelled exactly, the remnants of
//   contractions and archaic forms such as "hes" or "thou"): accepted as bonus words only.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Lumora::LevelGen {

enum class WordTier { Accepted, NeverAnswer, NeverAccepted };

class Blocklist {
 public:
  // Reads naughty_words_en.json, never_accepted_words.txt, never_answer_words.txt,
  // never_answer_exact.txt and not_forms_of_listed_words.txt from dir; nothing (and the
  // reason in error) when one is missing or malformed. An entry of the shipped JSON list
  // that is a word of our never-an-answer list, or a form of one, moves to that tier.
  static std::optional<Blocklist> Load(const std::filesystem::path& dir, std::string& error);
  // The folder beside the generator's sources.
  static std::filesystem::path DefaultDir();

  // Blocks the word and every inflection of it.
  void AddNeverAccepted(std::string_view word);
  void AddNeverAnswer(std::string_view word);
  // Keeps only this spelling out of the answers.
  void AddNeverAnswerExact(std::string_view word);
  // A word that only looks like a form of a listed one ("monger" is no form of "mong"):
  // only its own spelling is looked up.
  void AddNotAForm(std::string_view word);

  // The stricter tier the word, or a base it is an inflection of, is in; case folded.
  WordTier TierOf(std::string_view word) const;
  bool IsNeverAccepted(std::string_view word) const { return TierOf(word) == WordTier::NeverAccepted; }
  // True for both tiers: such a word is never an answer.
  bool IsNeverAnswer(std::string_view word) const { return TierOf(word) != WordTier::Accepted; }

 private:
  std::set<std::string, std::less<>> neverAccepted_;
  std::set<std::string, std::less<>> neverAnswer_;
  std::set<std::string, std::less<>> neverAnswerExact_;
  std::set<std::string, std::less<>> notForms_;
};

}  // namespace Lumora::LevelGen
