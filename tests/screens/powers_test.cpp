// The paid powers on a board, tapped through the real input path: a chosen letter reveals the
// hidden cell tapped, a whole word the row tapped; each costs its price once, and nothing when
// there is nothing to reveal.
#include "board/level/cell.h"
#include "board/powers/power_pick.h"
#include "game_screen_fixture.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/shop/shop_prices.h"
#include "screens/game_economy.h"
#include "screens/game_powers.h"
#include "storage/play_statistics.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

struct PowersTest : GameScreenFixture {
  static constexpr int kRubies = 100;
  std::string told;

  void OpenWithRubies(int rubies = kRubies) {
    CurrencyController::SetBalance(rubies);
    OpenLevel(0, 0, 0);
    ASSERT_NE(PowerPick::instance, nullptr);
    const auto show = PowerPick::instance->tell;
    PowerPick::instance->tell = [this, show](const std::string& text) {
      told = text;
      show(text);
    };
  }
  void Press(const char* name) {
    GameObject* button = engine.Find(name);
    ASSERT_NE(button, nullptr) << name;
    Click(*button);
  }
  void Tap(const Cell& cell) { Click(cell.gameObject()); }
  LineWord& Row(size_t i) const { return *WordRegion::instance->lines[i]; }
  int Spent() const { return kRubies - CurrencyController::GetBalance(); }
};

TEST_F(PowersTest, AChosenLetterRevealsTheHiddenCellTappedForItsPrice) {
  OpenWithRubies();
  Press(GamePowers::kChosenLetterButton);
  EXPECT_EQ(told, PowerPick::kPickLetterText);
  Tap(*Row(0).cells[1]);
  EXPECT_TRUE(Row(0).cells[1]->isShown);
  EXPECT_FALSE(Row(0).cells[0]->isShown);
  EXPECT_FALSE(Row(0).isShown);
  EXPECT_EQ(Spent(), ShopPrices::kChosenLetter);
  EXPECT_EQ(Prefs::GetLevelProgress()[0], "010");  // saved with the purchase
  EXPECT_EQ(PlayStatistics::Read().chosenLettersBought, 1);
  EXPECT_FALSE(PowerPick::instance->Armed().has_value());

  // Put away, the next tap on a row is a plain tap again.
  Tap(*Row(0).cells[2]);
  EXPECT_FALSE(Row(0).cells[2]->isShown);
  EXPECT_EQ(Spent(), ShopPrices::kChosenLetter);
}

TEST_F(PowersTest, ALetterOrAWordAlreadyShowingCostsNothing) {
  OpenWithRubies();
  Type(Row(0).answer);
  ASSERT_TRUE(Row(0).isShown);
  Press(GamePowers::kChosenLetterButton);
  Tap(*Row(0).cells[0]);
  EXPECT_EQ(told, PowerPick::kLetterShownText);
  Press(GamePowers::kChosenLetterButton);  // put away
  Press(GamePowers::kWholeWordButton);
  Tap(*Row(0).cells[0]);
  EXPECT_EQ(told, PowerPick::kWordFoundText);
  EXPECT_EQ(Spent(), 0);
  EXPECT_EQ(PowerPick::instance->Armed(), Power::WholeWord);  // still waiting for a row to reveal
}

TEST_F(PowersTest, AWholeWordFinishesARowAlreadyHintedForItsOnePrice) {
  OpenWithRubies();
  Press(GameEconomy::kHintButtonName);
  ASSERT_TRUE(Row(0).cells[0]->isShown);
  Press(GamePowers::kWholeWordButton);
  Tap(*Row(0).cells[2]);
  EXPECT_TRUE(Row(0).isShown);
  for (const Cell* cell : Row(0).cells) EXPECT_TRUE(cell->isShown);
  EXPECT_EQ(Spent(), ShopPrices::kWholeWord);
  EXPECT_EQ(Prefs::GetLevelProgress()[0], "111");
  EXPECT_EQ(PlayStatistics::Read().wholeWordsBought, 1);
  EXPECT_EQ(PlayStatistics::Read().wordsFound, 0);  // bought, not spelled
}

TEST_F(PowersTest, AWholeWordOnTheLastRowCompletesTheLevel) {
  OpenWithRubies();
  const size_t last = WordRegion::instance->lines.size() - 1;
  for (size_t i = 0; i < last; ++i) Type(Row(i).answer);
  Press(GamePowers::kWholeWordButton);
  Tap(*Row(last).cells[0]);
  EXPECT_EQ(Spent(), ShopPrices::kWholeWord);
  EXPECT_TRUE(Controller()->IsComplete());
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
  Frames(65);  // about a second
  EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
}

TEST_F(PowersTest, WithoutTheRubiesNothingIsArmedAndThePlayerIsTold) {
  OpenWithRubies(ShopPrices::kChosenLetter - 1);
  Press(GamePowers::kChosenLetterButton);
  EXPECT_EQ(told, PowerPick::kNotEnoughText);
  EXPECT_FALSE(PowerPick::instance->Armed().has_value());
  Tap(*Row(0).cells[0]);
  EXPECT_FALSE(Row(0).cells[0]->isShown);
  EXPECT_EQ(CurrencyController::GetBalance(), ShopPrices::kChosenLetter - 1);
}

}  // namespace
}  // namespace Lumora
