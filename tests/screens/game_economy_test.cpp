// The economy on the game screen, played through the pointer: the balance, the free hint
// buttons and their blink, and a bonus claim whose rubies fly into the balance.
#include "screens/game_economy.h"
#include "board/bonus/extra_word.h"
#include "board/hints/hint_blinker.h"
#include "board/level/cell.h"
#include "engine/animator.h"
#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "screens/win_dialog.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

class GameEconomyTest : public GameScreenFixture {
 protected:
  // The base constructor has already reset the process state and sized the screen, so the
  // controller made here is not wiped by that reset. It needs the engine, which is a base member
  // and therefore exists by now.
  GameEconomyTest() { CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby); }
  GameObject* Named(const char* name) const { return engine.Find(name); }
  std::string Text(const char* name) const { return Named(name)->GetComponentInChildren<TextLabel>()->text; }
  std::string BalanceText() const {
    return engine.FindWithTag(CoinFlyController::BALANCE_TAG)
        ->FindChild("BalanceText")
        ->GetComponent<TextLabel>()
        ->text;
  }
  // Each child of the fly layer counts as one ruby in flight. Without a layer the answer is 0, so
  // this can be asked before the first claim.
  int RubiesInTheAir() const {
    GameObject* layer = engine.Find(CoinFlyController::FLY_LAYER_NAME);
    return layer ? static_cast<int>(layer->children().size()) : 0;
  }
  // Clicks the button of that name and lets a frame pass.
  void Press(const char* name) {
    GameObject* button = Named(name);
    // A fatal failure here only leaves Press. The calling test goes on to its next line.
    ASSERT_NE(button, nullptr) << name;
    Click(*button);
  }
};

TEST_F(GameEconomyTest, TheGameScreenShowsTheBalanceTaggedForTheRubies) {
  OpenLevel(0, 0, 0);
  GameObject* balance = engine.FindWithTag("RubyBalance");
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(BalanceText(), "50");
  // No frame is stepped between the credit and the check, so the label has to follow the balance
  // at once: 50 + 7 = 57.
  CurrencyController::CreditBalance(7);
  EXPECT_EQ(BalanceText(), "57");
}

TEST_F(GameEconomyTest, BothHintButtonsSayFreeAndRevealALetterWhenClicked) {
  OpenLevel(0, 0, 0);
  for (const char* name : {GameEconomy::kHintButtonName, GameEconomy::kSecondHintButtonName}) {
    GameObject* button = Named(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->FindChild("FreeText")->GetComponent<TextLabel>()->text, "Free");
    EXPECT_FALSE(button->FindChild("PriceTag")->activeSelf());
  }
  const int balance = CurrencyController::GetBalance();
  Press(GameEconomy::kHintButtonName);
  Press(GameEconomy::kSecondHintButtonName);
  const LineWord* first = WordRegion::instance->lines.front();
  int revealed = 0;
  // Both presses are expected to land in the first row, so the two buttons continue the same row
  // rather than each starting its own.
  for (const Cell* cell : first->cells) revealed += cell->isShown ? 1 : 0;
  EXPECT_EQ(revealed, 2);
  EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), 2);
  EXPECT_EQ(CurrencyController::GetBalance(), balance);  // free
}

TEST_F(GameEconomyTest, HintsAloneFinishTheLevelAndTheCardFollows) {
  OpenLevel(0, 0, 0);
  int letters = 0;
  // One press reveals one letter, so the sum of the answers' lengths is the number of presses that
  // fills the board. Answers of 3 and 4 letters would take 7.
  for (const std::string& answer : WordRegion::instance->answers) letters += static_cast<int>(answer.size());
  for (int i = 0; i < letters; ++i) Press(GameEconomy::kHintButtonName);
  EXPECT_TRUE(Controller()->IsComplete());
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
  Frames(65);  // about a second
  EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
}

TEST_F(GameEconomyTest, TheHintButtonBlinksAfterEightAndAHalfSecondsUntouchedAndATouchStopsIt) {
  OpenLevel(0, 0, 0);
  GameObject* button = Named(GameEconomy::kHintButtonName);
  auto* animator = button->GetComponent<Animator>();
  GameObject* face = button->FindChild(std::string(GameEconomy::kHintButtonName) + "Face");
  // 480 frames are 8 seconds, still short of the 8.5. The 40 after them make 520, about 8.67
  // seconds, just past it.
  Frames(8 * 60);
  EXPECT_FALSE(animator->enabled());
  Frames(40);
  EXPECT_TRUE(animator->enabled());
  Frames(10);
  EXPECT_GT(face->localPosition.y, 0.f);  // hopping
  // A tap anywhere (here on the empty middle of the board) stops it and puts the face back.
  engine.input().Push(PointerDown{240, 400});
  Frames(1);
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(face->localPosition, (Vec3{0, 0, 0}));
  engine.input().Push(PointerUp{240, 400});
  Frames(8 * 60);
  EXPECT_FALSE(animator->enabled());  // the count started again from the touch
  Frames(40);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(GameEconomyTest, ABonusClaimThroughTheDialogFliesFiveRubiesIntoTheBalance) {
  // One short of the target of 5, so a single bonus word fills the count and lights the glow.
  Prefs::SetExtraProgress(4);
  OpenLevel(0, 0, 6);
  // The glow is reached through its parent and kept, because it starts inactive and engine.Find
  // does not return hidden objects. The check on the hidden claim button below relies on the same
  // rule.
  GameObject* glow = Named("BonusWords")->FindChild("BonusGlow");
  EXPECT_FALSE(glow->activeSelf());
  Drag(SlotsFor(WordRegion::instance->validWords.front()));
  Frames(25);  // the word lands
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_EQ(Text("BonusCount"), "5/5");

  Press(GameEconomy::kBonusButtonName);
  Frames(1);  // the dialog starts
  GameObject* dialog = Named(GameEconomy::kBonusDialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text("ProgressText"), "5/5");
  // While it is up, the wheel does not take the pointer.
  Drag(SlotsFor(WordRegion::instance->answers.front()));
  EXPECT_EQ(FoundRows(), 0);

  Press(GameEconomy::kClaimButtonName);
  // The claim takes the 5 words off the progress at once, while the label in the balance is only
  // checked after the flight: 50 + 5 = 55.
  EXPECT_EQ(Prefs::ExtraProgress(), 0);
  EXPECT_EQ(Text("ProgressText"), "0/5");
  EXPECT_FALSE(Named(GameEconomy::kClaimButtonName));  // hidden
  EXPECT_GT(RubiesInTheAir(), 0);
  Frames(60);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  EXPECT_EQ(BalanceText(), "55");
  EXPECT_FALSE(glow->activeSelf());

  Press("CloseButton");
  Frames(20);  // its hide clip
  EXPECT_EQ(Named(GameEconomy::kBonusDialogName), nullptr);
  Drag(SlotsFor(WordRegion::instance->answers.front()));
  EXPECT_EQ(FoundRows(), 1);  // the wheel is back
}

TEST_F(GameEconomyTest, TheBackKeyClosesTheBonusDialogMidClaimAndEveryRubyArrives) {
  // Progress equal to the target makes the claim ready as soon as the dialog opens. The target of
  // 10 pays 10 rubies here, so the balance should go from 50 to 60.
  Prefs::SetExtraProgress(10);
  Prefs::SetExtraTarget(10);
  OpenLevel(0, 0, 0);
  Press(GameEconomy::kBonusButtonName);
  Frames(20);
  Press(GameEconomy::kClaimButtonName);
  Frames(10);
  // Ten frames into the claim the dialog is closed under it. The payout must not depend on the
  // dialog living on, which is why the balance is read long after it has gone.
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(30);
  EXPECT_EQ(Named(GameEconomy::kBonusDialogName), nullptr);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);  // the key went to the dialog only
  Frames(60);
  EXPECT_EQ(CurrencyController::GetBalance(), 60);
  EXPECT_EQ(BalanceText(), "60");
  // Nothing may stay promised once the rubies have been paid, or the balance and the promise would
  // count them twice.
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

TEST_F(GameEconomyTest, LeavingTheGameMidClaimKeepsEveryRuby) {
  Prefs::SetExtraProgress(10);
  Prefs::SetExtraTarget(10);
  OpenLevel(0, 0, 0);
  Press(GameEconomy::kBonusButtonName);
  Frames(1);
  Press(GameEconomy::kClaimButtonName);
  // Long enough for some rubies to have taken off. The assertion after it makes sure that the
  // scene really is left in the middle of a flight.
  Frames(12);
  ASSERT_GT(RubiesInTheAir(), 0);
  SceneFlow::ShowHome(engine);
  Settle();
  EXPECT_NE(engine.sceneName(), SceneFlow::kGameScene);
  // The change of screen takes the place of the landing: the full 10 must be in the balance after
  // it, with nothing left pending.
  EXPECT_EQ(CurrencyController::GetBalance(), 60);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

}  // namespace
}  // namespace Lumora
