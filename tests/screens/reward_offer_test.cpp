// The offer of a reward a notice announced is a dialog of home's stack: it waits for home,
// never covers a level, takes the back key before anything under it, and comes back after
// being put away once another screen has shown.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "screens/notification_rewards.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/text_block.h"

namespace Lumora {
namespace {

struct RewardOffer : GameScreenFixture {
  PushNotificationRewardsClaimPanel* panel = nullptr;
  int wheels = 0;

  RewardOffer() {
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    NotificationRewards::Attach(engine);
    panel = PushNotificationRewardsClaimPanel::GetInstance();
    PushNotificationRewardsClaimPanel::openLuckyWheel = [this] { ++wheels; };
  }
  ~RewardOffer() override { PushNotificationRewardsClaimPanel::openLuckyWheel = nullptr; }

  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  bool OfferOnTop() const {
    const DialogController* dialogs = DialogController::instance;
    return dialogs && dialogs->current &&
           dialogs->current->gameObject().name == PushNotificationRewardsClaimPanel::kDialogName;
  }
};

TEST_F(RewardOffer, AnOfferMadeInALevelWaitsForHomeAndComesAsItsTopDialog) {
  OpenLevel(0, 0, 0);
  panel->ShowSpinnerReady();
  Seconds(5);
  EXPECT_FALSE(OfferOnTop());
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  SceneFlow::ShowHome(engine);
  Settle();
  ASSERT_TRUE(OfferOnTop());
  EXPECT_EQ(panel->InformationText->text(), PushNotificationRewardsClaimPanel::SPINNER_TEXT);
  EXPECT_EQ(panel->ButtonText->text, "Spin");
  // The back key reaches it before the question of leaving.
  Key(Key::Escape);
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_TRUE(panel->Offering());
  Seconds(3);
  EXPECT_FALSE(OfferOnTop());  // put away: not again on this home
  Key(Key::Escape);
  Frames(30);
  EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::QuitGame));
  Key(Key::Escape);
  Frames(30);
  // Another screen, then home again: it is offered again, and Enter claims it.
  SceneFlow::ShowWorlds(engine);
  Settle();
  SceneFlow::ShowHome(engine);
  Settle();
  ASSERT_TRUE(OfferOnTop());
  Key(Key::Enter);
  Frames(30);
  EXPECT_EQ(wheels, 1);
  EXPECT_FALSE(panel->Offering());
  EXPECT_TRUE(
      PushNotificationRewardsClaimPanel::PushNotificationRewardReady);  // the daily table waits for the next start
  SceneFlow::ShowWorlds(engine);
  Settle();
  SceneFlow::ShowHome(engine);
  Settle();
  EXPECT_FALSE(OfferOnTop());
}

TEST_F(RewardOffer, OnHomeItComesAfterItsDelayOverNothingElse) {
  SceneFlow::ShowHome(engine);
  Settle();
  panel->ShowQuizReady();
  Seconds(PushNotificationRewardsClaimPanel::SHOW_DELAY - 0.2f);
  EXPECT_FALSE(OfferOnTop());
  Seconds(0.4f);
  ASSERT_TRUE(OfferOnTop());
  EXPECT_EQ(panel->ButtonText->text, "Start");
}

}  // namespace
}  // namespace Lumora
