#include "rewards/shop/owned_themes.h"

#include "storage/pref_access.h"
#include "ui/themes.h"

namespace Lumora::OwnedThemes {
namespace {
// Stored as the ids each followed by ',': ",sakura,forest," reads back by a plain search.
constexpr char kSeparator = ',';

bool Listed(const std::string& record, std::string_view themeId) {
  return record.find(std::string(1, kSeparator) + std::string(themeId) + kSeparator) != std::string::npos;
}

// The default look and the high-contrast one (the settings' free switch) are everyone's.
bool Everyones(std::string_view themeId) { return themeId == Themes::kDefaultId || themeId == Themes::kHighContrastId; }
}  // namespace

bool Has(std::string_view themeId) { return Everyones(themeId) || Listed(ReadPref(PrefCatalog::OwnedThemes), themeId); }

std::vector<std::string> All() {
  const std::string record = ReadPref(PrefCatalog::OwnedThemes);
  std::vector<std::string> owned;
  for (const Theme& theme : Themes::All())
    if (Everyones(theme.id) || Listed(record, theme.id)) owned.emplace_back(theme.id);
  return owned;
}

void Add(std::string_view themeId) {
  std::string record = ReadPref(PrefCatalog::OwnedThemes);
  if (Listed(record, themeId)) return;
  if (record.empty()) record = std::string(1, kSeparator);
  WritePref(PrefCatalog::OwnedThemes, record + std::string(themeId) + kSeparator);
}

}  // namespace Lumora::OwnedThemes
