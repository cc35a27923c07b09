#pragma once
// The daily puzzles the content ships: one level a calendar day from the release date, in
// <content>/daily/levels/<date>.json, and the catalogue <content>/daily/catalogue.json that
// says which days there are: {"firstDate": "2027-01-01", "days": 731}. The same date gives
// every player the same puzzle.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/game_level.h"
#include "engine/civil_date.h"

namespace Lumora {

class DailyCatalogue {
 public:
  static constexpr const char* kFolderInContent = "daily";
  static constexpr const char* kCatalogueFile = "catalogue.json";
  static constexpr const char* kLevelsFolder = "levels";

  CivilDate firstDate;
  int days = 0;

  // The catalogue of a content folder; none (with the reason) when it is missing or wrong.
  static std::optional<DailyCatalogue> Read(const std::filesystem::path& contentDir, std::string& error);
  // The running game's, read once; none when the content has no daily puzzles.
  static const DailyCatalogue* Shared();
  // The catalogue's text; Read gives the same catalogue back.
  std::string ToJson() const;

  std::int64_t FirstDay() const { return firstDate.DayNumber(); }
  std::int64_t LastDay() const { return FirstDay() + days - 1; }
  bool Covers(std::int64_t dayNumber) const { return days > 0 && dayNumber >= FirstDay() && dayNumber <= LastDay(); }

  static std::filesystem::path Folder(const std::filesystem::path& contentDir);
  // "2027-01-04.json".
  static std::string LevelFileName(std::int64_t dayNumber);
  static std::filesystem::path LevelFile(const std::filesystem::path& contentDir, std::int64_t dayNumber);
  // The puzzle of a day of the running game's content; none for a day not shipped or a file
  // that cannot be played (logged).
  std::optional<GameLevel> Load(std::int64_t dayNumber) const;
};

}  // namespace Lumora
