#include "rewards/shop/shop_prices.h"

#include <array>
#include <utility>

#include "ui/themes.h"

namespace Lumora::ShopPrices {
namespace {
// The cheapest is in reach around the third city without videos, the others one after another
// until about the twentieth (see the economy model's table in README).
// The high-contrast look is not sold: it is everyone's, as the settings' switch.
constexpr std::array<std::pair<std::string_view, int>, 5> kThemePrices{{
    {"sakura", 200},
    {Themes::kDarkId, 320},
    {"forest", 450},
    {"sunset", 800},
    {"sandstone", 1000},
}};
}  // namespace

int Theme(std::string_view themeId) {
  for (const auto& [id, price] : kThemePrices)
    if (id == themeId) return price;
  return 0;
}

}  // namespace Lumora::ShopPrices
