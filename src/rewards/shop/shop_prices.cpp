#include "rewards/shop/shop_prices.h"

#include <array>
#include <utility>

#include "ui/themes.h"

namespace Lumora::ShopPrices {
namespace {
// The cheapest is in reach around the third city without videos (see the economy model);
// the others take a city or two more each.
constexpr std::array<std::pair<std::string_view, int>, 6> kThemePrices{{
    {"sakura", 300},
    {"forest", 400},
    {"sunset", 500},
    {"sandstone", 600},
    {Themes::kDarkId, 800},
    {Themes::kHighContrastId, 300},
}};
}  // namespace

int Theme(std::string_view themeId) {
  for (const auto& [id, price] : kThemePrices)
    if (id == themeId) return price;
  return 0;
}

}  // namespace Lumora::ShopPrices
