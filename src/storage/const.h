#pragma once
// Game-wide constants: board spacing, the world layout, city names and key names.
#include <array>
#include <string_view>

#include "storage/pref_catalog.h"

namespace Lumora {

struct Const {
  static constexpr int NUM_WORLD = 10;
  static constexpr int NUM_SUBWORLD = 5;
  // Worlds that have names, flags and a world page.
  static constexpr int NUM_NAMED_WORLD = 6;

  // Gaps between board cells and between columns, as fractions of the cell size.
  static constexpr float CELL_GAP_COEF = 0.08f;
  static constexpr float COL_GAP_COEF = 0.4f;

  // The city each sub-world is shown under, by [world][sub-world].
  static constexpr std::array<std::array<std::string_view, NUM_SUBWORLD>, NUM_NAMED_WORLD> AllSubworldNames = {{
      {"Jakarta", "Manila", "Mumbai", "Islamabad", "Dhaka"},
      {"Accra", "Cairo", "Cape Town", "Lagos", "Nairobi"},
      {"New York", "Mexico City", "Toronto", "Havana", "Tegucigalpa"},
      {"Sao Paulo", "Lima", "Bogota", "Santiago", "Beunos Aires"},
      {"Istanbul", "Moscow", "London", "Berlin", "Madrid"},
      {"Sydney", "Aukland", "Port Moresby", "Melborne", "Christchurch"},
  }};

  // The city name of a sub-world; throws std::out_of_range outside the named worlds.
  static std::string_view SubworldName(int world, int subWorld);

  static constexpr std::string_view IsVeryFirstGame = PrefCatalog::IsVeryFirstGame.prefix;
  static constexpr std::string_view Is13BelowUser = PrefCatalog::IsUserThirteenBelow.prefix;
  static constexpr std::string_view DoNotAskAgainPrefs = PrefCatalog::RateDoNotAskAgain.prefix;
  static constexpr std::string_view InAppReviewAsked = PrefCatalog::IarAskedSuccessfully.prefix;
  static constexpr std::string_view NumberOfIntAdsViewedPrefs = PrefCatalog::NumberOfIntAdsViewed.prefix;
  static constexpr std::string_view NumberOfRewAdsViewedPrefs = PrefCatalog::NumberOfRewAdsViewed.prefix;
};

}  // namespace Lumora
