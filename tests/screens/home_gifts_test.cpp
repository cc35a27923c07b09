// Home's reward buttons and what a notice's offer opens, played through the pointer on the
// real home screen: the riddle quiz pays its rubies for the right answer only, once a day;
// the claim panel's Spin and Start open the lucky wheel and the quiz.
#include "game_screen_fixture.h"

#include "engine/input_event.h"
#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/gifts/lucky_wheel.h"
#include "rewards/gifts/riddle_quiz.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "rewards/notifications/reward_entry_points.h"
#include "screens/home_gifts.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

// Opens the quiz and the lucky wheel from home's own buttons and from the claim panel, then checks
// the balance and what home shows once the dialog has closed. The fixture puts its own clock in
// place and installs the reward entry points before it builds home. Tests move that clock by hand
// and build home again to see a later time. Tap leaves half a second after each click for dialogs
// to open or answers to register.
struct HomeGiftsTest : GameScreenFixture {
  HomeGiftsTest() {
    GiftConfig::Config = GiftConfig{};
    clock.now = 1'700'000'000.0;
    context.clock = &clock;
    RewardEntryPoints::Install();  // as the game's start does
    OpenHome();
  }
  ~HomeGiftsTest() override {
    // These openers are static, so they are emptied here rather than left set for tests that never
    // installed them.
    PushNotificationRewardsClaimPanel::openLuckyWheel = {};
    PushNotificationRewardsClaimPanel::openRiddleQuiz = {};
  }
  void OpenHome() {
    SceneFlow::ShowHome(engine);
    Settle();
  }
  void Tap(const GameObject& object) {
    Click(object);
    Frames(30);
  }
  // Null when no dialog is open and also when the open one is of another kind, so a single null
  // check covers both.
  RiddleQuiz* ShownQuiz() const { return dynamic_cast<RiddleQuiz*>(DialogController::instance->current); }
  // Found hidden or shown.
  GameObject* QuizButton() const {
    // Walking down from the roots returns the button even while it is hidden, which lets a test
    // check ActiveInHierarchy instead of meeting a null pointer.
    for (GameObject* root : engine.Roots())
      if (GameObject* found = root->FindChild(HomeGifts::kQuizButton)) return found;
    return nullptr;
  }
};

TEST_F(HomeGiftsTest, TheRightAnswerPaysTheRiddlesRubiesOnceAndTheQuizComesOnceADay) {
  ASSERT_TRUE(QuizButton()->ActiveInHierarchy());
  Tap(*QuizButton());
  RiddleQuiz* quiz = ShownQuiz();
  ASSERT_NE(quiz, nullptr);
  ASSERT_TRUE(quiz->riddle);
  EXPECT_EQ(quiz->choiceButtons.size(), static_cast<size_t>(GiftConfig::Config.riddleChoices));
  const int before = CurrencyController::GetBalance();
  // The riddle's answer is an index, and the same index picks both the choice's button and its
  // word.
  Tap(*quiz->choiceButtons[static_cast<size_t>(quiz->riddle->answer)]);
  Tap(*quiz->choiceButtons[static_cast<size_t>(quiz->riddle->answer)]);  // a second tap pays nothing more
  Frames(120);
  EXPECT_EQ(CurrencyController::GetBalance(), before + GiftConfig::Config.riddleRubies);
  EXPECT_EQ(quiz->verdict->text, "Correct! +" + std::to_string(GiftConfig::Config.riddleRubies) + " rubies");

  DialogController::instance->CloseCurrentDialog();
  Frames(30);
  EXPECT_FALSE(QuizButton()->ActiveInHierarchy()) << "today's riddle is used";
  // Half a day on, the clock has passed midnight UTC (22:13 to 10:13), yet the quiz must stay
  // hidden: a new date there is not enough, and only the second half day brings it back.
  clock.now += 12 * 3600.0;
  OpenHome();
  EXPECT_FALSE(QuizButton()->ActiveInHierarchy());
  clock.now += 12 * 3600.0;
  OpenHome();
  EXPECT_TRUE(QuizButton()->ActiveInHierarchy()) << "a day later there is a new one";
}

TEST_F(HomeGiftsTest, AWrongAnswerPaysNothingAndShowsTheRightWord) {
  Tap(*QuizButton());
  RiddleQuiz* quiz = ShownQuiz();
  ASSERT_NE(quiz, nullptr);
  // The next index, wrapped round, is wrong whenever there are at least two choices: with four, an
  // answer of 3 gives 0.
  const int wrong = (quiz->riddle->answer + 1) % static_cast<int>(quiz->choiceButtons.size());
  const int before = CurrencyController::GetBalance();
  Tap(*quiz->choiceButtons[static_cast<size_t>(wrong)]);
  Tap(*quiz->choiceButtons[static_cast<size_t>(quiz->riddle->answer)]);  // too late
  Frames(120);
  EXPECT_EQ(CurrencyController::GetBalance(), before);
  EXPECT_EQ(quiz->verdict->text,
            "Not this time. It was " + quiz->riddle->choices[static_cast<size_t>(quiz->riddle->answer)] + ".");
}

TEST_F(HomeGiftsTest, TheClaimPanelsSpinOpensTheWheelAndStartOpensTheQuiz) {
  auto* panel =
      PushNotificationRewardsClaimPanel::Create(engine.Find("Canvas") ? engine.Find("Canvas") : engine.Roots().front());
  struct Case {
    // A pointer to the panel's member function lets one loop body run both offers; the flag beside
    // it says which dialog must open.
    void (PushNotificationRewardsClaimPanel::*offer)();
    bool wheel;
  };
  for (const Case& test : {Case{&PushNotificationRewardsClaimPanel::ShowSpinnerReady, true},
                           Case{&PushNotificationRewardsClaimPanel::ShowQuizReady, false}}) {
    (panel->*test.offer)();
    // Waits out the panel's own delay plus ten frames before claiming.
    Frames(static_cast<int>(PushNotificationRewardsClaimPanel::SHOW_DELAY * 60) + 10);
    panel->ClaimButtonPressed();
    Frames(30);
    Dialog* shown = DialogController::instance->current;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dynamic_cast<LuckyWheel*>(shown) != nullptr, test.wheel);
    EXPECT_EQ(dynamic_cast<RiddleQuiz*>(shown) != nullptr, !test.wheel);
    // Closed before the next round, so that the dialog found there can only come from the second
    // offer.
    DialogController::instance->CloseCurrentDialog();
    Frames(30);
  }
}

TEST_F(HomeGiftsTest, TheWheelButtonOpensTheWheelAndLosesItsFreeMarkOnceTheSpinIsTaken) {
  GameObject* wheelButton = engine.Find(HomeGifts::kWheelButton);
  // The badge is fetched once and checked again after the dialog closes, so home has to update
  // this same object in place.
  GameObject* badge = wheelButton->FindChild(HomeGifts::kFreeBadge);
  EXPECT_TRUE(badge->ActiveInHierarchy());
  Tap(*wheelButton);
  auto* wheel = dynamic_cast<LuckyWheel*>(DialogController::instance->current);
  ASSERT_NE(wheel, nullptr);
  const int before = CurrencyController::GetBalance();
  Tap(*wheel->spinButton);
  Frames(static_cast<int>(GiftConfig::Config.wheelSpinSeconds * 60) + 15 * 60);  // up to a hundred rubies fly
  EXPECT_EQ(CurrencyController::GetBalance(), before + wheel->LastPaid());
  // Without this, a spin that paid nothing would satisfy the balance check above.
  EXPECT_GT(wheel->LastPaid(), 0);
  DialogController::instance->CloseCurrentDialog();
  Frames(30);
  EXPECT_FALSE(badge->ActiveInHierarchy());
}

// Here the wheel is not opened by home's button, so the mark cannot depend on that button's click
// to be cleared.
TEST_F(HomeGiftsTest, ASpinTakenFromANoticesOfferClearsTheFreeMarkToo) {
  GameObject* badge = engine.Find(HomeGifts::kWheelButton)->FindChild(HomeGifts::kFreeBadge);
  ASSERT_TRUE(badge->ActiveInHierarchy());
  auto* panel = PushNotificationRewardsClaimPanel::Create(engine.Find("Canvas"));
  panel->ShowSpinnerReady();
  Frames(static_cast<int>(PushNotificationRewardsClaimPanel::SHOW_DELAY * 60) + 10);
  panel->ClaimButtonPressed();
  Frames(30);
  auto* wheel = dynamic_cast<LuckyWheel*>(DialogController::instance->current);
  ASSERT_NE(wheel, nullptr);
  Tap(*wheel->spinButton);
  Frames(static_cast<int>(GiftConfig::Config.wheelSpinSeconds * 60) + 15 * 60);
  DialogController::instance->CloseCurrentDialog();
  Frames(30);
  EXPECT_FALSE(badge->ActiveInHierarchy());
}

}  // namespace
}  // namespace Lumora
