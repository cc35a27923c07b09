// The bonus-word dialog: what it shows, the claim arithmetic, the rubies flying one by one
// into the balance, and no ruby lost when the dialog or the game goes mid-claim.
#include "board/bonus/extra_word_dialog.h"
#include "board/bonus/extra_progress.h"
#include "board_fixture.h"
#include "extra_word_dialog_parts.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "ui/ui_builder.h"

namespace Lumora::BoardTest {
namespace {

// Adds a ruby fly controller and a balance to the board. `dialog` is null until Open has run, so
// Text and ClaimShown may be called only after it. The objects belong to the engine and go through
// engine.Destroy.
class ExtraWordDialogTest : public BoardFixture {
 protected:
  ExtraWordDialogTest() {
    // These events are static and outlive a single test, so they are emptied before this test's
    // controller and balance exist; clearing later could drop listeners that those add.
    CurrencyController::onBalanceChanged.Clear();
    CurrencyController::onBallanceIncreased.Clear();
    flyController = CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    balance = RubyTemplates::MakeRubyBalance(canvas, {400, 766});
    engine.Step(FRAME);
  }
  // The stored values are written before the dialog is made, so that its start, in the step below,
  // finds them. A second call only repoints `dialog`; the caller destroys the old one first.
  ExtraWordDialog* Open(int progress, int target, int total) {
    Prefs::SetExtraProgress(progress);
    Prefs::SetExtraTarget(target);
    Prefs::SetTotalExtraAdded(total);
    dialog = MakeDialog(canvas);
    engine.Step(FRAME);  // the dialog starts
    return dialog;
  }
  // Counts the children of the fly layer; a layer that does not exist counts as no rubies.
  int RubiesInTheAir() const {
    GameObject* layer = engine.Find(CoinFlyController::FLY_LAYER_NAME);
    return layer ? static_cast<int>(layer->children().size()) : 0;
  }
  std::string Text() const { return dialog->progressText->text; }
  bool ClaimShown() const { return dialog->claimButton->activeSelf(); }

  CoinFlyController* flyController = nullptr;
  GameObject* balance = nullptr;
  ExtraWordDialog* dialog = nullptr;
};

struct ShowCase {
  const char* name;
  int progress, target;
  const char* text;
  bool claim;
  // The expected width as a fraction of kBarWidth: 4 of 5 is 0.8, a bar of 208.
  float barShare;
};

class ExtraWordDialogShowTest : public ExtraWordDialogTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ExtraWordDialogShowTest, TheTextTheBarAndTheClaimButtonFollowTheProgress) {
  const ShowCase& c = GetParam();
  Open(c.progress, c.target, 0);
  EXPECT_EQ(Text(), c.text);
  EXPECT_EQ(ClaimShown(), c.claim);
  EXPECT_FLOAT_EQ(dialog->extraProgress->gameObject().size.x, kBarWidth * c.barShare);
}

INSTANTIATE_TEST_SUITE_P(Progress, ExtraWordDialogShowTest,
                         ::testing::Values(ShowCase{"Empty", 0, 5, "0/5", false, 0},
                                           ShowCase{"BelowTheTarget", 4, 5, "4/5", false, 0.8f},
                                           ShowCase{"AtTheTarget", 5, 5, "5/5", true, 1},
                                           ShowCase{"PastTheTargetTheBarStaysFull", 12, 5, "12/5", true, 1},
                                           ShowCase{"TargetTen", 3, 10, "3/10", false, 0.3f}),
                         [](const auto& param) { return std::string(param.param.name); });

// What the text says ("current/target") is what the bar shows, before and after a claim, and
// after the claim that raises the target to ten.
struct AgreeCase {
  const char* name;
  int progress, target, total;
  bool claim;
};

class ExtraWordDialogAgreeTest : public ExtraWordDialogTest, public ::testing::WithParamInterface<AgreeCase> {};

TEST_P(ExtraWordDialogAgreeTest, TheBarShowsWhatTheTextSays) {
  const AgreeCase& c = GetParam();
  Open(c.progress, c.target, c.total);
  if (c.claim) dialog->Claim();
  // The ratio is read back from the text itself, so the bar is checked against what the player
  // sees. A claim at 7 of 5 leaves "2/5", a bar of 104; when that claim also raises the target,
  // the text is "2/10" and the bar 52.
  const std::string text = Text();
  const size_t slash = text.find('/');
  ASSERT_NE(slash, std::string::npos) << text;
  const float said = std::stof(text.substr(0, slash)) / std::stof(text.substr(slash + 1));
  // Progress past the target, such as 7 of 5, is a full bar and not a wider one.
  EXPECT_FLOAT_EQ(dialog->extraProgress->gameObject().size.x, kBarWidth * std::min(said, 1.f)) << text;
}

INSTANTIATE_TEST_SUITE_P(Moments, ExtraWordDialogAgreeTest,
                         ::testing::Values(AgreeCase{"Empty", 0, 5, 0, false}, AgreeCase{"Partial", 3, 5, 3, false},
                                           AgreeCase{"Full", 5, 5, 5, false},
                                           AgreeCase{"AfterAClaimWithASurplus", 7, 5, 7, true},
                                           AgreeCase{"AfterTheClaimThatRaisesTheTarget", 7, 5, 11, true},
                                           AgreeCase{"PartialOfTen", 4, 10, 30, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ExtraWordDialogTest, ABarWithoutATargetIsLeftAsItIs) {
  Open(3, 5, 0);
  ExtraProgress* bar = dialog->extraProgress;
  // A target of zero gives no ratio, so the width stays at the 156 that 3 of 5 gave it. With a
  // target again, a negative progress ends at width 0.
  bar->target = 0;
  bar->current(100);
  EXPECT_FLOAT_EQ(bar->gameObject().size.x, kBarWidth * 0.6f);
  bar->target = 5;
  bar->current(-3);
  EXPECT_FLOAT_EQ(bar->gameObject().size.x, 0.f);
}

TEST_F(ExtraWordDialogTest, ClaimingSevenOfFivePaysFiveRubiesATenthApartAndLeavesTwo) {
  Open(7, 5, 7);
  dialog->Claim();
  EXPECT_EQ(dialog->claimQuantity, 5);
  EXPECT_EQ(Prefs::ExtraProgress(), 2);  // stored at once
  EXPECT_EQ(Text(), "2/5");
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(PromisedRubies::Pending(), 5);
  EXPECT_EQ(RubiesInTheAir(), 1);
  // Claim launches the first ruby itself, so the list starts with the present time and the loop
  // looks for the other four.
  std::vector<double> launches{engine.clock().time()};
  for (int i = 0; i < 120 && launches.size() < 5; ++i) {
    // The balance starts at 50, so this sum is the number of rubies launched so far, flying or
    // landed. A landing moves one from the first term to the second and leaves the sum alone; only
    // a launch raises it. The cap of 120 steps makes a missing launch fail the count below instead
    // of looping forever.
    const int before = RubiesInTheAir() + (CurrencyController::GetBalance() - 50);
    engine.Step(FRAME);
    if (RubiesInTheAir() + (CurrencyController::GetBalance() - 50) > before) launches.push_back(engine.clock().time());
  }
  ASSERT_EQ(launches.size(), 5u);
  // Launches can happen only on a step, so each gap may be off by up to one frame.
  for (size_t i = 1; i < launches.size(); ++i)
    EXPECT_NEAR(launches[i] - launches[i - 1], ExtraWordDialog::RUBY_INTERVAL, FRAME) << i;
  StepSeconds(1);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  EXPECT_EQ(RubiesInTheAir(), 0);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
  EXPECT_EQ(Prefs::ExtraTarget(), 5);
}

TEST_F(ExtraWordDialogTest, ARubyFliesAtThirtyUnitsASecondShrinkingFromHalfSize) {
  Open(5, 5, 5);
  dialog->Claim();
  GameObject* ruby = engine.Find("FlyingRuby");
  ASSERT_NE(ruby, nullptr);
  EXPECT_FLOAT_EQ(ruby->localScale.x, ExtraWordDialog::RUBY_START_SCALE);
  // Both ends are read before time moves on. The straight distance gives the shortest possible
  // flight time, and the waits below are multiples of it.
  const Vec3 from = dialog->claimTr->WorldPosition(), to = balance->WorldPosition();
  const float seconds = Vec3::Distance(from, to) / ExtraWordDialog::RUBY_SPEED;  // the curve is a little longer
  StepSeconds(seconds * 0.5f);
  EXPECT_GT(Vec3::Distance(ruby->WorldPosition(), from), 0.1f);
  // 1.3 times the straight flight has now passed, enough for the first ruby on its curve. Others
  // may have landed too, hence "at least 51". The ruby pointer is not used from here on, since a
  // landed ruby leaves the scene.
  StepSeconds(seconds * 0.8f);
  EXPECT_GE(CurrencyController::GetBalance(), 51);
  // The fifth ruby starts four intervals after the first, so the wait covers those launches and
  // then its flight.
  StepSeconds(4 * ExtraWordDialog::RUBY_INTERVAL + seconds * 1.2f);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
}

TEST_F(ExtraWordDialogTest, AClaimAtATotalOfElevenRaisesTheTargetToTenForGood) {
  Open(5, 5, 11);
  dialog->Claim();
  // The payment follows the target that was reached, 5, although the same claim raises the stored
  // target to 10. The progress left is 5 - 5 = 0.
  EXPECT_EQ(dialog->claimQuantity, 5);
  EXPECT_EQ(Prefs::ExtraTarget(), 10);
  EXPECT_EQ(Text(), "0/10");
  StepSeconds(1.5f);
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  // The next claim is of ten, and the target stays.
  Prefs::SetExtraProgress(10);
  // The old dialog is gone after this step, before Open makes another. The second claim then adds
  // ten to the 55 already there.
  engine.Destroy(&dialog->gameObject());
  engine.Step(FRAME);
  Open(10, 10, 30);
  dialog->Claim();
  EXPECT_EQ(dialog->claimQuantity, 10);
  EXPECT_EQ(Prefs::ExtraTarget(), 10);
  StepSeconds(2);
  EXPECT_EQ(CurrencyController::GetBalance(), 65);
}

// One word short of the target, the claim neither takes the progress nor launches a ruby, so the
// balance is still 50 after a second.
TEST_F(ExtraWordDialogTest, BelowTheTargetAClaimPaysNothing) {
  Open(4, 5, 4);
  dialog->Claim();
  EXPECT_EQ(Prefs::ExtraProgress(), 4);
  StepSeconds(1);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
}

TEST_F(ExtraWordDialogTest, ClosingTheDialogMidClaimPaysTheRubiesNotLaunchedYet) {
  Open(10, 10, 10);
  dialog->Claim();
  StepSeconds(0.25f);  // three launched, seven to go
  ASSERT_GT(dialog->Unlaunched(), 0);
  // Unlaunched must be read before the dialog is destroyed, as the component goes with it.
  const int launched = 10 - dialog->Unlaunched();
  engine.Destroy(&dialog->gameObject());
  engine.Step(FRAME);
  // With three launched, the seven others bring the balance to at least 57; it can be higher if a
  // launched ruby has landed by now.
  EXPECT_GE(CurrencyController::GetBalance(), 50 + 10 - launched);  // the rest at once
  StepSeconds(1);                                                   // the launched ones land on their own
  EXPECT_EQ(CurrencyController::GetBalance(), 60);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

// Here the flying rubies go with the scene as well, so all ten must be in the balance after a
// single step. The check a second later would catch a ruby paid twice.
TEST_F(ExtraWordDialogTest, LeavingTheScreenMidClaimPaysEveryRubyOnce) {
  Open(10, 10, 10);
  dialog->Claim();
  StepSeconds(0.25f);
  engine.LoadScene("Elsewhere", [](Engine&) {});
  engine.Step(FRAME);
  EXPECT_EQ(CurrencyController::GetBalance(), 60);
  StepSeconds(1);
  EXPECT_EQ(CurrencyController::GetBalance(), 60);
}

// A whole run of its own (no other engine about), ended while the claim is launching.
TEST(ExtraWordDialogQuitTest, QuittingMidClaimPaysEveryRubyOnce) {
  // Declared outside the inner block so that the services outlive the engine: the balance is read
  // after the engine's destructor has run.
  FakeServices services;
  {
    Engine game;
    game.camera().SetScreenSize(480, 800);
    CoinFlyController::Create(game, RubyTemplates::MakeFlyingRuby);
    GameObject* screen = UiBuilder::MakeCanvas(game);
    RubyTemplates::MakeRubyBalance(screen, {400, 766});
    Prefs::SetExtraProgress(5);
    Prefs::SetExtraTarget(5);
    ExtraWordDialog* claim = MakeDialog(screen);
    game.Step(FRAME);
    claim->Claim();
    game.Step(FRAME);
    game.Step(FRAME);
    // Some rubies still wait and one is in flight, so the end of the engine has to settle both
    // kinds to reach 55.
    ASSERT_GT(claim->Unlaunched(), 0);
    ASSERT_NE(game.Find("FlyingRuby"), nullptr);
  }
  EXPECT_EQ(CurrencyController::GetBalance(), 55);
  EXPECT_EQ(PromisedRubies::Pending(), 0);
}

}  // namespace
}  // namespace Lumora::BoardTest
