#include "content/daily_catalogue.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/settings.h"
#include "content/level_loader.h"

namespace Lumora {
namespace {

constexpr const char* kFirstDateKey = "firstDate";
constexpr const char* kDaysKey = "days";
// Far more than any catalogue needs; a bigger file is not one.
constexpr std::uintmax_t kMaxCatalogueBytes = 4096;
constexpr int kMaxDays = 100 * 366;

}  // namespace

std::filesystem::path DailyCatalogue::Folder(const std::filesystem::path& contentDir) {
  return contentDir / kFolderInContent;
}

std::string DailyCatalogue::LevelFileName(std::int64_t dayNumber) {
  return CivilDate::FromDayNumber(dayNumber).IsoText() + ".json";
}

std::filesystem::path DailyCatalogue::LevelFile(const std::filesystem::path& contentDir, std::int64_t dayNumber) {
  return Folder(contentDir) / kLevelsFolder / LevelFileName(dayNumber);
}

std::optional<DailyCatalogue> DailyCatalogue::Read(const std::filesystem::path& contentDir, std::string& error) {
  const std::filesystem::path file = Folder(contentDir) / kCatalogueFile;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxCatalogueBytes) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  DailyCatalogue catalogue;
  const auto first = json.is_object() && json.contains(kFirstDateKey) && json[kFirstDateKey].is_string()
                         ? CivilDate::FromIsoText(json[kFirstDateKey].get<std::string>())
                         : std::nullopt;
  if (!first || !json.contains(kDaysKey) || !json[kDaysKey].is_number_integer() || json[kDaysKey].get<int>() < 1 ||
      json[kDaysKey].get<int>() > kMaxDays) {
    error = file.string() + " is not {\"firstDate\": \"YYYY-MM-DD\", \"days\": N}";
    return std::nullopt;
  }
  catalogue.firstDate = *first;
  catalogue.days = json[kDaysKey].get<int>();
  return catalogue;
}

const DailyCatalogue* DailyCatalogue::Shared() {
  // Kept per content folder: tests and the tool may point the game at another one.
  static std::map<std::filesystem::path, std::optional<DailyCatalogue>> read;
  const std::filesystem::path contentDir = Settings::Current().contentDir;
  auto it = read.find(contentDir);
  if (it == read.end()) {
    std::string error;
    it = read.emplace(contentDir, Read(contentDir, error)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::string DailyCatalogue::ToJson() const {
  nlohmann::ordered_json json;
  json[kFirstDateKey] = firstDate.IsoText();
  json[kDaysKey] = days;
  return json.dump(2) + "\n";
}

std::optional<GameLevel> DailyCatalogue::Load(std::int64_t dayNumber) const {
  if (!Covers(dayNumber)) return std::nullopt;
  return Utils::LoadLevelFile(LevelFile(Settings::Current().contentDir, dayNumber));
}

}  // namespace Lumora
