// Home on a new day: Play waits, the daily table comes, a click on today's cell pays it. And
// the notification rewards of the whole run: a pause on any screen leaves, the resume pays.
#include <gtest/gtest.h>

#include "engine/prefs_store.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/daily/local_date_form.h"
#include "rewards/daily/reward_components.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "screens/game_screen_fixture.h"
#include "screens/home_screen.h"
#include "screens/notification_rewards.h"
#include "screens/scene_flow.h"
#include "storage/pref_access.h"
#include "ui/dialog_controller.h"
#include "ui/toast.h"

namespace Lumora {
namespace {

// In seconds, the unit of the test clock.
constexpr double kDay = 86400;

// Runs home's daily table and the leave-and-return gift on a clock the tests set themselves. The
// time zone is fixed to UTC because the daily table works with local dates, which would otherwise
// vary with the machine. One test stores yesterday as the last opened date before home is built;
// the other pauses the engine, moves the clock and resumes.
struct HomeRewardsTest : GameScreenFixture {
  HomeRewardsTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    context.clock = &clock;
    clock.now = 1'780'000'000;  // 2026-05-28 20:26:40
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
  }
  ~HomeRewardsTest() override {
    // The zone belongs to the whole process, so it is unset and read again for the tests that
    // follow.
    unsetenv("TZ");
    tzset();
  }
  TextLabel* PlayLabel() const {
    return engine.Find("PlayButton")->FindChild("PlayButtonLabel")->GetComponent<TextLabel>();
  }
};

TEST_F(HomeRewardsTest, ANewDayShowsTheTableAfterLoadingAndTodaysCellPays) {
  // This has to be stored before home is shown; with the clock on 28 May it holds 27 May, which
  // makes today a new day.
  store->SetString("lastOpenedDate", LocalDateForm::SerialiseText(clock.now - kDay));
  CurrencyController::SetBalance(100);
  CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
  SceneFlow::ShowHome(engine);
  Settle();
  EXPECT_EQ(PlayLabel()->text, HomeScreen::kLoadingLabel);
  Frames(60);
  EXPECT_EQ(PlayLabel()->text, HomeScreen::kPlayLabel);
  DailyRewardsManager* manager = DailyRewardsManager::GetInstance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->DailyRewardTable->activeSelf());
  ASSERT_NE(manager->_todaysReward, nullptr);
  // The table is modal: Play under it takes no click.
  Click(*engine.Find("PlayButton"));
  Settle();
  // The same manager still being there shows that the click on Play did not replace home.
  ASSERT_EQ(DailyRewardsManager::GetInstance(), manager);
  EXPECT_TRUE(DialogController::instance->IsDialogShowing());
  Click(manager->_todaysReward->gameObject());
  Frames(180);
  EXPECT_TRUE(manager->WinObject->activeSelf());
  // The 100 set at the start plus 5 for today's cell.
  EXPECT_EQ(CurrencyController::GetBalance(), 105);
  // The back key closes it, and home is itself again.
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_EQ(manager->DailyRewardTable, nullptr);
  // On home the back key can also lead to quitting, so this checks that the table alone took the
  // key.
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(HomeRewardsTest, APauseLeavesAndTheResumeAfterFourDaysPaysTheFirstGift) {
  NotificationRewards::Attach(engine);
  SceneFlow::ShowHome(engine);
  Settle();
  // Starting from zero makes the final balance equal to the gift itself.
  CurrencyController::SetBalance(0);
  engine.SetPaused(true);
  ASSERT_TRUE(store->HasKey("out_game_time"));
  // The amount, from 5 to 7, is already stored at the pause, so it is read here and the resume
  // must pay exactly that.
  const int gift = ReadPref(PrefCatalog::Noti3Ruby);
  EXPECT_GE(gift, 5);
  EXPECT_LE(gift, 7);
  clock.now += 4 * kDay + 60;
  engine.SetPaused(false);
  Frames(2);
  EXPECT_EQ(CurrencyController::GetBalance(), gift);
  EXPECT_EQ(NotificationController::instance->toast->Text(), "You got " + std::to_string(gift) + " free rubies");
  EXPECT_FALSE(store->HasKey("out_game_time"));
}

}  // namespace
}  // namespace Lumora
