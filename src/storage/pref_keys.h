#pragma once
// Key names other features refer to by name.
#include <string_view>

#include "storage/pref_catalog.h"

namespace Lumora {

struct PrefKeys {
  static constexpr std::string_view CURRENCY = PrefCatalog::Coins.prefix;
  static constexpr std::string_view CURRENT_LEVEL = PrefCatalog::CurrentLevel.prefix;
};

}  // namespace Lumora
