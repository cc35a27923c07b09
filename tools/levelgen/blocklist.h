#pragma once
// Words no level may contain: the shipped list of offensive words plus our own additions,
// both read from this folder of the source tree.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Lumora::LevelGen {

class Blocklist {
 public:
  // Reads naughty_words_en.json and extra_blocked_words.txt from dir; nothing (and the
  // reason in error) when either is missing or malformed.
  static std::optional<Blocklist> Load(const std::filesystem::path& dir, std::string& error);
  // The folder beside the generator's sources.
  static std::filesystem::path DefaultDir();

  void Add(std::string_view word);
  // A listed word, or its plural in "s" / "es"; case folded.
  bool IsBlocked(std::string_view word) const;
  size_t Size() const { return words_.size(); }

 private:
  std::set<std::string, std::less<>> words_;
};

}  // namespace Lumora::LevelGen
