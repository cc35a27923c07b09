#include "tools/levelgen/blocklist.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/board_layout.h"
#include "tools/levelgen/letter_counts.h"

namespace Lumora::LevelGen {

namespace {

constexpr const char* kListFile = "naughty_words_en.json";
constexpr const char* kExtraFile = "extra_blocked_words.txt";
constexpr char kCommentMark = '#';
constexpr std::string_view kPluralEndings[] = {"s", "es"};

bool ReadText(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace

std::filesystem::path Blocklist::DefaultDir() {
  return std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR).parent_path() / "tools" / "levelgen";
}

std::optional<Blocklist> Blocklist::Load(const std::filesystem::path& dir, std::string& error) {
  Blocklist list;
  std::string text;
  if (!ReadText(dir / kListFile, text)) {
    error = "cannot read " + (dir / kListFile).string();
    return std::nullopt;
  }
  const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
  if (!entries.is_array()) {
    error = (dir / kListFile).string() + " is not a JSON list";
    return std::nullopt;
  }
  for (const auto& entry : entries) {
    if (entry.is_string()) list.Add(entry.get<std::string>());
  }
  if (!ReadText(dir / kExtraFile, text)) {
    error = "cannot read " + (dir / kExtraFile).string();
    return std::nullopt;
  }
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line.front() == kCommentMark) continue;
    list.Add(line);
  }
  return list;
}

void Blocklist::Add(std::string_view word) { words_.insert(BoardLayoutMath::ToLowerAnswer(word)); }

bool Blocklist::IsBlocked(std::string_view word) const {
  const std::string lower = BoardLayoutMath::ToLowerAnswer(word);
  if (words_.count(lower)) return true;
  for (std::string_view ending : kPluralEndings) {
    if (lower.size() > ending.size() && lower.ends_with(ending) &&
        words_.count(std::string_view(lower).substr(0, lower.size() - ending.size()))) {
      return true;
    }
  }
  return false;
}

}  // namespace Lumora::LevelGen
