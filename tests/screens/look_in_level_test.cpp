// A look bought from a level's balance shows on that level as the shop closes, when the level
// keeps its rows (the frontier): the board and wheel are built again in the look, with the rows
// found still found. A replayed level, which keeps no rows, stays as it is and takes the look
// at its next visit.
#include "board/level/cell.h"
#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/shop/shop_dialog.h"
#include "rewards/shop/shop_prices.h"
#include "storage/prefs.h"
#include "ui/themes.h"

namespace Lumora {
namespace {

constexpr char kLook[] = "midnight";

class LookInLevelTest : public GameScreenFixture {
 protected:
  // Buys the look from the level's balance and closes the shop.
  void BuyFromTheBalance() {
    CurrencyController::SetBalance(ShopPrices::Theme(kLook) + 5);
    GameObject* balance = engine.FindWithTag(CoinFlyController::BALANCE_TAG);
    ASSERT_NE(balance, nullptr);
    Click(*balance->FindChild(RubyTemplates::kBalancePill));
    Frames(30);
    auto* shop = engine.FindFirst<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    Click(*engine.Find(std::string(ShopDialog::kSwatchPrefix) + kLook));
    Click(*engine.Find(ShopDialog::kActionButton));
    ASSERT_EQ(Themes::Current().id, kLook);
    shop->CloseButtonClicked();
    Settle();
  }
  Color FirstTileFace() const { return WordRegion::instance->lines.front()->cells.front()->emptySprite->color; }
};

TEST_F(LookInLevelTest, OnTheFrontierTheLevelIsBuiltAgainInTheLookWithItsRowsKept) {
  OpenLevel(0, 0, 0);
  Type(WordRegion::instance->answers.front());
  ASSERT_EQ(FoundRows(), 1);
  BuyFromTheBalance();
  ASSERT_NE(WordRegion::instance, nullptr);
  EXPECT_EQ(FirstTileFace(), Themes::ById(kLook).cellFace.WithAlpha(0));  // the tile's paint draws it
  EXPECT_EQ(engine.Find("WheelDisc")->GetComponent<Image>()->color, Themes::ById(kLook).disc);
  EXPECT_EQ(FoundRows(), 1);
}

TEST_F(LookInLevelTest, AReplayedLevelKeepsItsRowsAndTakesTheLookAtItsNextVisit) {
  Prefs::SetUnlockedLevel(3);
  OpenLevel(0, 0, 0);
  const Color before = FirstTileFace();
  Type(WordRegion::instance->answers.front());
  BuyFromTheBalance();
  EXPECT_EQ(FirstTileFace(), before);
  EXPECT_EQ(FoundRows(), 1);
}

}  // namespace
}  // namespace Lumora
