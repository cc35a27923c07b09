// The daily rewards: which starts show the table, which day it offers, what claiming and the
// video pay, and the stored date and counter.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/prefs_store.h"
#include "engine/timer.h"
#include "rewards/daily/daily_reward_view.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/daily/local_date_form.h"
#include "rewards/daily/reward_components.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "rewards/rewards_fixture.h"
#include "rewards/scoped_time_zone.h"

namespace Lumora::RewardsTest {
namespace {

// Answers every video one frame later with `outcome`.
struct ScriptedAds final : RewardedAds {
  // The answer is scheduled on this component, so it must be one that is alive; StartHome points
  // it at each new manager.
  Component* host = nullptr;
  RewardCallbackData outcome = RewardCallbackData::Earned;
  int asked = 0;
  bool loaded = true;
  bool HasRewardAdLoaded() override { return loaded; }
  void PlayRewardAd(std::string_view, RewardCallback callback) override {
    ++asked;
    // The outcome is copied when the video is asked for, so changing it afterwards does not alter
    // an answer already on its way. Answering later rather than inside the call makes the manager
    // wait as it would for a real video.
    Timer::Schedule(host, 0, [callback, result = outcome] { callback(result); });
  }
};

class DailyRewardsTest : public RewardsFixture {
 protected:
  DailyRewardsTest() {
    context.clock = &clock;
    clock.now = LocalSecondsOf(2026, 5, 10, 9, 30);
    // The flag is static, so a value left by another test would hide the table here.
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    // Starting from zero lets the claim tests read the paid amount directly as the balance.
    CurrencyController::SetBalance(0);
  }

  // The home screen starting: its play button and the table, one frame stepped.
  void StartHome() {
    // A new start replaces only the home screen; the store, the clock and the rest of the fixture
    // carry over, which is how one test plays several days.
    if (home) engine.Destroy(home);
    home = engine.CreateObject("Home", canvas);
    GameObject* play = UiBuilder::MakeButton(home, "PlayButton", "PLAY", {240, 200}, {200, 70}, {1, 0.6f, 0, 1}, [] {});
    manager = home->AddComponent<DailyRewardsManager>();
    // The button, its text and the table are wired before the step at the end, so the manager's
    // first frame finds them set.
    manager->PlayButton = play->GetComponent<Button>();
    manager->PlayText = play->GetComponentInChildren<TextLabel>();
    DailyRewardView::Build(home, *manager);
    ads.host = manager;
    engine.Step(FRAME);
  }
  bool TableShown() const { return manager->DailyRewardTable->activeSelf(); }
  std::string StoredDate() const { return store->GetString("lastOpenedDate", ""); }
  // Day number shown as today, 0 when none.
  int Today() const {
    // Compares component addresses, so the result is the position of the day's own cell and does
    // not rely on its label.
    for (std::size_t i = 0; i < manager->AllRewards.size(); ++i)
      if (manager->AllRewards[i]->GetComponent<RewardComponents>() == manager->_todaysReward) return int(i) + 1;
    return 0;
  }
  // Moves the clock by exactly 24 hours. The dates used with it lie in May, away from Berlin's
  // clock changes, so the local date advances by one and the time of day stays.
  void NextDay() { clock.now += 86400; }

  ScopedTimeZone zone{"Europe/Berlin"};
  ScriptedAds ads;
  GameObject* home = nullptr;
  DailyRewardsManager* manager = nullptr;
};

TEST_F(DailyRewardsTest, FirstLaunchStoresTheDateAndShowsNothing) {
  StartHome();
  EXPECT_EQ(StoredDate(), LocalDateForm::SerialiseText(clock.now));
  // The tests that expect a table have it by 1.3 s, so its absence after 1.5 s is not a matter of
  // waiting too little.
  StepSeconds(1.5f);
  EXPECT_FALSE(TableShown());
  EXPECT_EQ(manager->PlayText->text, "PLAY");
  EXPECT_TRUE(manager->PlayButton->interactable);
  // Later the same day: still nothing.
  clock.now += 12 * 3600;
  // 09:30 plus 12 hours is 21:30, still the stored date.
  StartHome();
  StepSeconds(1.5f);
  EXPECT_FALSE(TableShown());
}

TEST_F(DailyRewardsTest, EachNewDayShowsTheNextDayAfterLoadingAndTheCycleIsSixDays) {
  // This start only stores the date; the days begin with the first pass of the loop.
  StartHome();
  const int expectedDay[] = {1, 2, 3, 4, 5, 6, 1, 2};
  // The counter is stored one ahead of the day shown. Day 6 leaves 7, and the next start turns
  // that 7 into day 1 and stores 2.
  const int storedCounter[] = {2, 3, 4, 5, 6, 7, 2, 3};
  for (int i = 0; i < 8; ++i) {
    NextDay();
    StartHome();
    EXPECT_EQ(manager->PlayText->text, "Loading...");
    EXPECT_FALSE(manager->PlayButton->interactable);
    // At 1.0 s the table is still hidden and at 1.3 s it is up, which brackets the loading delay.
    StepSeconds(1.0f);
    EXPECT_FALSE(TableShown());
    StepSeconds(0.3f);
    ASSERT_TRUE(TableShown()) << i;
    EXPECT_EQ(manager->PlayText->text, "PLAY");
    EXPECT_EQ(Today(), expectedDay[i]);
    // Five rubies per day number: day 3 pays 15 and day 6 pays 30.
    EXPECT_EQ(manager->_numberOfRubiesWon, expectedDay[i] * 5);
    EXPECT_EQ(store->GetInt("totaldaystilltoday", 0), storedCounter[i]);
    EXPECT_EQ(StoredDate(), LocalDateForm::SerialiseText(clock.now));
    // The cells read as a player expects: earlier days claimed, later ones locked.
    auto* first = manager->AllRewards[0]->GetComponent<RewardComponents>();
    EXPECT_EQ(first->DayNumber->text, "Day 1");
    EXPECT_EQ(first->RewardText->text, "5");
    // The first cell is today's only on day 1 and claimed on the others; the sixth stays locked
    // until day 6. Together they check both ends of the row on each pass.
    EXPECT_EQ(first->RewardBGImage->color, expectedDay[i] == 1 ? manager->TodaysColor : manager->ClaimedColor);
    EXPECT_EQ(manager->AllRewards[5]->GetComponent<RewardComponents>()->RewardBGImage->color,
              expectedDay[i] == 6 ? manager->TodaysColor : manager->LockedColor);
    EXPECT_TRUE(manager->_todaysReward->TodaysRewardGlowBorder->activeSelf());
  }
}

// The table says how to claim as the player presses: a click with a mouse, a tap with a finger.
TEST_F(DailyRewardsTest, TheTableSaysTapToAFingerAndClickToAMouse) {
  for (const auto& [touch, hint] :
       {std::pair{false, "Click today's reward to claim it"}, std::pair{true, "Tap today's reward to claim it"}}) {
    // Set before the start, because the hint is checked on a table built anew for each kind of
    // pointer.
    context.touchPointer = touch;
    StartHome();
    const GameObject* table = manager->DailyRewardTable->FindChild("DailyRewardTable");
    const GameObject* label = table ? table->FindChild("TapHint") : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<TextLabel>()->text, hint);
  }
}

TEST_F(DailyRewardsTest, AClockMovedBackADayShowsTheTable) {
  StartHome();
  // A stored date that differs from today's counts as another day, even when it lies in the
  // future.
  clock.now -= 86400;
  StartHome();
  StepSeconds(1.3f);
  EXPECT_TRUE(TableShown());
  EXPECT_EQ(Today(), 1);
}

TEST_F(DailyRewardsTest, TwoStartsASecondApartAcrossMidnightShowOneTable) {
  clock.now = LocalSecondsOf(2026, 5, 10, 23, 59, 59.0);
  StartHome();
  clock.now += 1;  // 00:00:00 the next day
  StartHome();
  StepSeconds(1.3f);
  EXPECT_TRUE(TableShown());
  // The table's first showing stored the new date, so half a second later the day is already used.
  clock.now += 0.5;
  StartHome();
  StepSeconds(1.3f);
  EXPECT_FALSE(TableShown());
}

TEST_F(DailyRewardsTest, APendingNotificationRewardPutsTheTableOffButPlayStillComesBack) {
  StartHome();
  const std::string firstDate = StoredDate();
  NextDay();
  PushNotificationRewardsClaimPanel::PushNotificationRewardReady = true;
  StartHome();
  StepSeconds(1.3f);
  EXPECT_FALSE(TableShown());
  EXPECT_EQ(manager->PlayText->text, "PLAY");
  EXPECT_TRUE(manager->PlayButton->interactable);
  // Neither the date nor the counter moves, so the postponed day is not lost.
  EXPECT_EQ(StoredDate(), firstDate);
  EXPECT_EQ(store->GetInt("totaldaystilltoday", 1), 1);
  // The next start, nothing pending: the day's reward comes.
  PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
  // The clock has not moved since the postponed start; the table can come only because the old
  // date was kept.
  StartHome();
  StepSeconds(1.3f);
  EXPECT_TRUE(TableShown());
}

TEST_F(DailyRewardsTest, UnreadableOrFarFutureDatesCountAsFirstSeenOrAnotherDay) {
  // Text that cannot be read as a date is treated like a first launch: today's date replaces it
  // and no table appears.
  for (const char* text : {"yesterday", "", "12e5"}) {
    store->SetString("lastOpenedDate", text);
    StartHome();
    StepSeconds(1.3f);
    EXPECT_FALSE(TableShown()) << text;
    EXPECT_EQ(StoredDate(), LocalDateForm::SerialiseText(clock.now)) << text;
  }
  // This one is readable and simply differs from today, so it counts as another day, however far
  // off.
  store->SetString("lastOpenedDate", LocalDateForm::SerialiseText(LocalSecondsOf(9999, 12, 30)));
  StartHome();
  StepSeconds(1.3f);
  EXPECT_TRUE(TableShown());
}

class DailyClaimTest : public DailyRewardsTest {
 protected:
  // Day 3's table, claimed.
  void ClaimDayThree() {
    // The first start stores the date and leaves the counter alone, so the start on the following
    // day offers day 3.
    store->SetInt("totaldaystilltoday", 3);
    StartHome();
    NextDay();
    StartHome();
    StepSeconds(1.3f);
    ASSERT_EQ(Today(), 3);
    manager->ClaimRewardPressed();
    manager->ClaimRewardPressed();  // a second tap claims nothing more
    StepUntilLanded();
  }
  std::string PanelText() const {
    return manager->WinObject->FindChild("Card")->FindChild("AmountText")->GetComponent<TextLabel>()->text;
  }
};

TEST_F(DailyClaimTest, ClaimingFliesTheDaysRubies) {
  ClaimDayThree();
  // Day 3 pays 3 x 5 = 15 once, in spite of the second press.
  EXPECT_EQ(CurrencyController::GetBalance(), 15);
  EXPECT_TRUE(manager->WinObject->activeSelf());
  EXPECT_EQ(PanelText(), "Rubies + 15");
}

TEST_F(DailyClaimTest, TheRewardPanelWobblesInWithItsSound) {
  ClaimDayThree();
  EXPECT_EQ(Count(std::string(AudioClip::kWobble)), 1);
  GameObject* card = manager->WinObject->FindChild("Card");
  EXPECT_FLOAT_EQ(card->localScale.x, 1.f);  // settled once the appear animation is over
}

TEST_F(DailyClaimTest, AWatchedVideoDoublesTheClaim) {
  context.rewardedAds = &ads;
  ClaimDayThree();
  manager->ClaimX2Pressed();
  manager->ClaimX2Pressed();  // the button took one press
  EXPECT_EQ(ads.asked, 1);
  // Delivers the scheduled answer. Without this frame the second batch would not be in the air
  // yet, and waiting for landings could end too early.
  engine.Step(FRAME);
  StepUntilLanded();
  // The claim's 15 and the video's 15; the panel's text shows the sum.
  EXPECT_EQ(CurrencyController::GetBalance(), 30);
  EXPECT_EQ(PanelText(), "Rubies + 30");
}

TEST_F(DailyClaimTest, ASkippedVideoStillPaysTheDaysAmountAgainAtOnce) {
  context.rewardedAds = &ads;
  ads.outcome = RewardCallbackData::NotEarned;
  ClaimDayThree();
  manager->ClaimX2Pressed();
  // Two frames bring the answer but are far too short for a flight, so a balance of 30 here can
  // only have been credited directly.
  engine.Step(FRAME);
  engine.Step(FRAME);
  EXPECT_EQ(CurrencyController::GetBalance(), 30);  // no fly: credited in the frame it is heard
  EXPECT_EQ(PanelText(), "Rubies + 30");
  EXPECT_TRUE(manager->WinObject->activeSelf());
  EXPECT_FALSE(manager->Claimx2Button->gameObject().activeSelf());
}

TEST_F(DailyClaimTest, TheDoubleIsOfferedOnceAndNeverToAChild) {
  context.rewardedAds = &ads;
  ClaimDayThree();
  ASSERT_TRUE(manager->Claimx2Button->gameObject().activeSelf());
  manager->ClaimX2Pressed();
  engine.Step(FRAME);
  engine.Step(FRAME);
  EXPECT_FALSE(manager->Claimx2Button->gameObject().activeSelf());  // spent: not left doing nothing

  // The ads stay installed and loaded and the home screen is built anew, so the flag alone
  // accounts for the missing button on the next claim.
  store->SetInt("isuserthirteenbelow", 1);
  NextDay();
  StartHome();
  StepSeconds(1.3f);
  manager->ClaimRewardPressed();
  EXPECT_TRUE(manager->WinObject->activeSelf());
  EXPECT_FALSE(manager->Claimx2Button->gameObject().activeSelf());
}

TEST_F(DailyClaimTest, WithoutAVideoTheNoticeShowsAndTheTableCloses) {
  context.rewardedAds = &ads;
  // The claim itself needs no video; only the press for the double meets the missing one.
  ads.loaded = false;
  ClaimDayThree();
  manager->ClaimX2Pressed();
  EXPECT_TRUE(manager->AdNotAvailableText->activeSelf());
  // 2.9 s and then 3.1 s bracket the moment the table closes, about three seconds after the
  // notice.
  StepSeconds(2.9f);
  EXPECT_TRUE(TableShown());
  StepSeconds(0.2f);
  EXPECT_FALSE(TableShown());
  // Only the claim's own 15 is paid, and the count below shows that no video was requested.
  EXPECT_EQ(CurrencyController::GetBalance(), 15);
  EXPECT_EQ(ads.asked, 0);
}

}  // namespace
}  // namespace Lumora::RewardsTest
