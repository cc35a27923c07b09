// The free-rubies button, its rubies dialog and the availability indicator, on the real
// house ads.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/gifts/is_rewarded_ad_ready.h"
#include "rewards/gifts/rewarded_button.h"
#include "rewards/gifts/rewarded_video_dialog.h"
#include "support/ads_fixture.h"
#include "ui/dialog.h"
#include "ui/dialog_look.h"
#include "ui/toast.h"

namespace Lumora {
namespace {

// Plays the free-rubies offer through clicks, keys and hand-stepped frames. A click on the button
// starts a video; watched to its end, that video begins a one-minute cooldown in AdController and
// opens a dialog holding the amount, and the balance is credited as that dialog goes away.
// StartScreen joins the two halves of the set-up: Start for the ads and the screen, then AddOffer
// for the button, toast and dialog maker. The indicator test calls Start alone because it builds
// its own button.
constexpr int kAmount = 25;

struct RewardedOffers : AdsFixture {
  RewardedButton* offer = nullptr;
  Toast* toast = nullptr;

  void StartScreen(AdSettings settings = {}) {
    Start(settings);
    AddOffer();
  }
  // Runs after Start, since it uses the canvas and the dialog list. The dialog maker is registered
  // before the first frame, so an earned video finds a dialog to open.
  void AddOffer() {
    dialogs->baseDialogs[static_cast<size_t>(DialogType::RewardedVideo)] = RewardedVideoDialog::Make;
    toast = Toast::Create(canvas);
    offer = RewardedButton::Make(canvas, {240, 650}, toast, kAmount);
    Frames(1);
  }
  // Null both when no dialog is up and when the current one is of another type.
  RewardedVideoDialog* ShownDialog() const { return dynamic_cast<RewardedVideoDialog*>(dialogs->current); }
  // Watches the free-rubies video to its end; the dialog is up afterwards.
  void EarnRubies() {
    // ASSERT_* needs a function returning void, so callers fetch the dialog through ShownDialog()
    // instead of getting it from here.
    Click(offer->gameObject());
    ASSERT_TRUE(player().IsShowing());
    WatchToEnd();
    Frames(30);
    ASSERT_NE(ShownDialog(), nullptr);
  }
};

TEST_F(RewardedOffers, AnEarnedVideoShowsTheRubiesAndRestsTheButtonForAMinute) {
  StartScreen();
  Seconds(2);
  EXPECT_TRUE(offer->AdButton->activeSelf());
  EarnRubies();
  RewardedVideoDialog* dialog = ShownDialog();
  EXPECT_EQ(dialog->amountText->text, "25");
  EXPECT_EQ(dialog->messageText->text, "Thanks for watching: 25 rubies are yours.");
  // The cooldown runs from the end of the video, not from the closing of the dialog: the 30 frames
  // stepped in EarnRubies are already off the minute while the dialog is still up.
  EXPECT_NEAR(AdController::RewardedAdAvailableInTime, 60 - 30 * kFrame, 0.05f);
  EXPECT_FALSE(offer->AdButton->activeSelf());
  EXPECT_TRUE(offer->AdAvailableInText->activeSelf());
  EXPECT_FALSE(offer->button->interactable);
  EXPECT_EQ(offer->TimerText->text, "0:59");
  // Leaves a fraction of a second, which the text truncates to "0:0" before the cooldown is really
  // over. The next second takes it past zero and brings the button back.
  Seconds(58.9f);
  EXPECT_EQ(offer->TimerText->text, "0:0");
  Seconds(1);
  EXPECT_TRUE(offer->AdButton->activeSelf());
  EXPECT_FALSE(offer->AdAvailableInText->activeSelf());
  EXPECT_TRUE(offer->button->interactable);
}

TEST_F(RewardedOffers, TheCooldownTextTruncatesTheSecondsLeft) {
  // Sixty seconds are not carried into a minute ("0:60", not "1:00"), and a single digit gets no
  // leading zero.
  EXPECT_EQ(RewardedButton::CooldownText(60), "0:60");
  EXPECT_EQ(RewardedButton::CooldownText(59.4f), "0:59");
  EXPECT_EQ(RewardedButton::CooldownText(0.3f), "0:0");
}

TEST_F(RewardedOffers, DuringTheCooldownAClickStartsNoVideo) {
  StartScreen();
  Seconds(2);
  EarnRubies();
  // Claiming closes the dialog, and three seconds are far less than the minute, so the click that
  // follows is refused by the cooldown and not by a dialog in the way.
  Click(*dialogs->current->gameObject().FindChild(DialogLook::kCardName)->FindChild(RewardedVideoDialog::kClaimButton));
  Seconds(3);
  Click(offer->gameObject());
  EXPECT_FALSE(player().IsShowing());
}

TEST_F(RewardedOffers, ARestartClearsTheCooldown) {
  StartScreen();
  Seconds(2);
  EarnRubies();
  // Without a running cooldown here, the checks after the restart would prove nothing.
  ASSERT_GT(AdController::RewardedAdAvailableInTime, 0);
  // A new process over the same saved data.
  AdController::ResetForNewProcess();
  ads.reset();
  // The assignment destroys the old engine, so the earlier offer pointer must not be used until
  // AddOffer, inside StartScreen, replaces it.
  engine = std::make_unique<Engine>();
  engine->camera().SetScreenSize(480, 800);
  StartScreen();
  EXPECT_TRUE(offer->AdButton->activeSelf());
  EXPECT_TRUE(offer->button->interactable);
}

TEST_F(RewardedOffers, ANotEarnedVideoPaysNothingAndKeepsTheOffer) {
  StartScreen();
  Seconds(2);
  const int before = CurrencyController::GetBalance();
  Click(offer->gameObject());
  SkipSpot();
  Frames(30);
  EXPECT_FALSE(dialogs->IsDialogShowing());
  // The cooldown is tied to earning: a skipped video leaves it at zero, so the offer can be taken
  // again at once.
  EXPECT_EQ(AdController::RewardedAdAvailableInTime, 0);
  EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST_F(RewardedOffers, WithoutAVideoTheToastSaysSoAndTheFailureIsLogged) {
  AdSettings none;
  // With no fill there is never a video to show, which sends the click down the toast path.
  none.fill = 0;
  StartScreen(none);
  Seconds(3);
  Click(offer->gameObject());
  EXPECT_FALSE(player().IsShowing());
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->Text(), RewardedButton::kUnavailableText);
  EXPECT_EQ(Events("rew_ad_failed"), 1);
  EXPECT_EQ(audio.played.back(), "click");
  // Together with the next step this brackets the toast's life: still up after about 2.2 seconds,
  // gone by about 2.7.
  Seconds(2.2f);
  EXPECT_TRUE(toast->IsShowing());
  Seconds(0.5f);
  EXPECT_FALSE(toast->IsShowing());
}

TEST_F(RewardedOffers, AChildIsNotOfferedAVideoAtAll) {
  Consent();
  // Stored before the screen starts, so the button is already hidden by the time it is checked.
  WritePref(PrefCatalog::IsUserThirteenBelow, 1);
  StartScreen();
  Seconds(5);
  EXPECT_FALSE(offer->gameObject().activeSelf());  // no button that could only say no
  Click(offer->gameObject());
  EXPECT_FALSE(player().IsShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
}

enum class CloseBy { Claim, CloseButton, BackKey, ReplacedByAnother, ScreenGoes };

class RubiesDialogCloses : public RewardedOffers, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(RubiesDialogCloses, TheAmountIsCreditedOnce) {
  StartScreen();
  Seconds(2);
  // Read before the video, so a credit at its end plus another at the closing would show up as 50
  // instead of 25.
  const int before = CurrencyController::GetBalance();
  EarnRubies();
  RewardedVideoDialog* dialog = ShownDialog();
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  switch (GetParam()) {
    case CloseBy::Claim:
      Click(*card->FindChild(RewardedVideoDialog::kClaimButton));
      break;
    case CloseBy::CloseButton:
      Click(*card->FindChild("CloseButton"));
      break;
    case CloseBy::BackKey:
      Key(Key::Escape);
      break;
    case CloseBy::ReplacedByAnother:
      dialogs->ShowDialog(DialogType::Ok, DialogShow::REPLACE_CURRENT);
      break;
    case CloseBy::ScreenGoes:
      // Nobody closes the dialog here; it is destroyed along with its screen and must still pay.
      engine->Destroy(canvas);
      break;
  }
  Frames(30);
  EXPECT_EQ(CurrencyController::GetBalance(), before + kAmount);
  if (GetParam() != CloseBy::ScreenGoes) {
    EXPECT_FALSE(dialogs->IsDialogShowing(DialogType::RewardedVideo));
  }
  // A second attempt to close, which must not credit the amount again.
  Key(Key::Escape);
  Frames(30);
  EXPECT_EQ(CurrencyController::GetBalance(), before + kAmount);
}

INSTANTIATE_TEST_SUITE_P(Ways, RubiesDialogCloses,
                         ::testing::Values(CloseBy::Claim, CloseBy::CloseButton, CloseBy::BackKey,
                                           CloseBy::ReplacedByAnother, CloseBy::ScreenGoes));

// What is paid is the amount the dialog was given, never its text read back.
TEST_F(RewardedOffers, ADialogGivenNoAmountCreditsNothing) {
  StartScreen();
  const int before = CurrencyController::GetBalance();
  // SetAmount is deliberately not called, so the dialog has nothing to pay whatever its label
  // says.
  auto* dialog = dynamic_cast<RewardedVideoDialog*>(dialogs->GetDialog(DialogType::RewardedVideo));
  dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
  dialog->amountText->text = "25";
  dialog->Close();
  Frames(30);
  EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST_F(RewardedOffers, TheIndicatorWaitsForTheFirstVideoThenStaysReady) {
  AdSettings slow;
  slow.loadSeconds = 3;
  Start(slow);
  GameObject* host = UiBuilder::MakeButton(canvas, "Double", "DOUBLE", {240, 200}, {160, 50}, {1, 1, 1, 1}, [] {});
  auto* indicator = host->AddComponent<IsRewardedAdReady>();
  indicator->button = host->GetComponent<Button>();
  indicator->LoadingAdObject = UiBuilder::MakePanel(host, "Loading", {0, 0}, {30, 30}, {1, 1, 1, 1}, 0);
  // Hidden by hand first, so that finding it active after one frame shows the indicator turned it
  // on.
  indicator->LoadingAdObject->SetActive(false);
  Frames(1);
  EXPECT_TRUE(indicator->LoadingAdObject->activeSelf());
  EXPECT_FALSE(indicator->button->interactable);
  // The load takes 3 seconds: at about 2.5 the indicator still waits, at about 3.5 it is ready.
  Seconds(2.5f);
  EXPECT_TRUE(indicator->Waiting());
  Seconds(1);
  EXPECT_FALSE(indicator->Waiting());
  EXPECT_FALSE(indicator->LoadingAdObject->activeSelf());
  EXPECT_TRUE(indicator->button->interactable);
  // Using up every placement does not put it back to waiting.
  Play();
  WatchToEnd();
  Frames(1);
  EXPECT_FALSE(indicator->Waiting());
  EXPECT_TRUE(indicator->button->interactable);
}

}  // namespace
}  // namespace Lumora
