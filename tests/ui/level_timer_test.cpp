/*
 * Runs a TimerManager on the fixture's canvas and checks its two counts, the level time on the
 * label and the period that leads to the ad panel. A dialog stops the first but not the second.
 * Once the period is over, the panel still waits until no dialog is up and the screen has gone a
 * second untouched. Showing it stops the level timer and restarts the period; closing it, by its
 * button or the back key, lets the timer go on.
 */
#include "dialog_fixture.h"

#include "storage/remote_config_values.h"
#include "ui/text_block.h"
#include "ui/timer_ad_panel.h"
#include "ui/timer_manager.h"

namespace Lumora {
namespace {

struct LevelTimerTest : DialogFixture {
  TimerManager* timer = nullptr;
  // The period is a static value shared by the whole process, so it is saved here and put back in
  // the destructor.
  int savedPeriod = RemoteConfigValues::DisplayTimerPanelAfterSeconds;

  LevelTimerTest() {
    timer = canvas->AddComponent<TimerManager>();
    timer->TimerText = UiBuilder::MakeLabel(canvas, "LevelTimer", "", {430, 766}, {90, 30}, 20, {1, 1, 1, 1});
    timer->TimerAdPanel = TimerAdPanel::Make;
    // This frame already counts on the timer, so exact frame counts in the tests must allow for
    // it.
    Frames(1);  // started
  }
  ~LevelTimerTest() override { RemoteConfigValues::DisplayTimerPanelAfterSeconds = savedPeriod; }

  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  std::string Label() const { return timer->TimerText->text; }
  // Null both when no dialog is up and when the one on top is of another kind.
  TimerAdPanel* Panel() const { return dynamic_cast<TimerAdPanel*>(dialogs->current); }
};

TEST_F(LevelTimerTest, At59Point9SecondsItReads0059AndTheFrameThatReaches60Reads0100) {
  ASSERT_TRUE(timer->_timerRunning);
  // 59.9 seconds is 3594 frames. Five more make 3599, still under a minute, and the next is number
  // 3600.
  Frames(3594 - 1);  // 59.9 s since the timer started (its first frame counted one)
  EXPECT_EQ(Label(), "00:59");
  Frames(5);
  EXPECT_EQ(Label(), "00:59");
  Frames(1);
  EXPECT_EQ(Label(), "01:00") << "the fraction is dropped";
  EXPECT_EQ(timer->GetMinute(), 1);
  EXPECT_EQ(timer->GetSecond(), 0);
}

TEST_F(LevelTimerTest, TheLabelPadsMinutesAndSeconds) {
  struct Case {
    int minute;
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, 5.5, "00:05"}, Case{12, 40, "12:40"}, Case{9, 9, "09:09"}, Case{10, 0, "10:00"},
                        Case{123, 59.99, "123:59"}}) {
    // The fields are set directly: whole minutes in one, the seconds within the minute in the
    // other. So 59.99 reads as 59, and 123 minutes keep all three digits.
    timer->_minute = c.minute;
    timer->_totalTime = c.seconds;
    EXPECT_EQ(timer->Text(), c.text);
  }
  timer->ResetTime();
  EXPECT_EQ(timer->Text(), "00:00");
}

TEST_F(LevelTimerTest, UnderADialogTheTimerStandsButTheSlowLevelPeriodGoesOn) {
  Seconds(2);
  const double before = timer->_totalTime;
  Dialog* ok = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  const double periodBefore = timer->_adPanelTimer;
  Seconds(10);
  EXPECT_EQ(timer->_totalTime, before);
  EXPECT_EQ(Label(), "00:02");
  // The tolerance of 0.05 seconds is three frames.
  EXPECT_NEAR(timer->_adPanelTimer - periodBefore, 10, 0.05);
  ok->Close();
  Seconds(1);
  EXPECT_EQ(Label(), "00:03");
}

TEST_F(LevelTimerTest, ThePanelComesOnlyWithNoDialogUpAndAfterASecondUntouched) {
  RemoteConfigValues::DisplayTimerPanelAfterSeconds = 5;
  engine.input().Push(PointerDown{20, 20});  // a finger resting on the screen
  // Six seconds is past the period of five, so only the touch is holding the panel back.
  Seconds(6);
  EXPECT_EQ(Panel(), nullptr) << "touched";
  engine.input().Push(PointerUp{20, 20});
  Seconds(0.9);
  EXPECT_EQ(Panel(), nullptr) << "not yet a second untouched";
  Seconds(0.3);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(timer->_timerRunning);
  EXPECT_EQ(timer->_adPanelTimer, 0) << "the period starts over";
  EXPECT_EQ(Panel()->TimerText->text, Label());
  // 6, 0.9 and 0.3 seconds make 7.2 on the level, given as 7 whole seconds.
  EXPECT_EQ(Panel()->MessageText->text(), TimerAdPanel::Message(0, 7));
  EXPECT_GT(Panel()->MessageText->lines().size(), 1u) << "wrapped on the card";
}

TEST_F(LevelTimerTest, ADialogOnScreenHoldsThePanelBackUntilItCloses) {
  RemoteConfigValues::DisplayTimerPanelAfterSeconds = 3;
  Dialog* ok = Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Seconds(5);
  EXPECT_EQ(dialogs->current, ok);
  ok->Close();
  // The period ran out under the dialog and nothing was touched, so one frame after the close is
  // enough.
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Label(), "00:00") << "the level timer stood still under the dialog";
}

TEST_F(LevelTimerTest, GoingOnFromThePanelRestartsTheTimerAndThePanelCanComeAgain) {
  RemoteConfigValues::DisplayTimerPanelAfterSeconds = 3;
  Seconds(3.1);
  ASSERT_NE(Panel(), nullptr);
  Settle();
  const std::string stoppedAt = Label();
  Seconds(2);
  EXPECT_EQ(Label(), stoppedAt) << "stopped while the panel is up";
  Click(*Part(Panel(), TimerAdPanel::kContinueButton));
  EXPECT_TRUE(timer->_timerRunning);
  EXPECT_FALSE(dialogs->IsDialogShowing());
  Seconds(3.1);
  ASSERT_NE(Panel(), nullptr) << "after another full period";
  Settle();
  Key(Key::Escape);  // closed by the back key, it also lets the timer go on
  EXPECT_TRUE(timer->_timerRunning);
}

TEST(TimerAdPanelMessage, SaysHowLongTheLevelHasTakenInPlainEnglish) {
  const std::string ending = " on this level. That is longer than a good player usually takes.";
  struct Case {
    int minute, second;
    std::string spent;
  };
  // A single minute or second takes the singular. Zero seconds are left out after minutes but said
  // when there is nothing else.
  for (const Case& c :
       {Case{0, 0, "0 seconds"}, Case{0, 1, "1 second"}, Case{0, 45, "45 seconds"}, Case{1, 0, "1 minute"},
        Case{1, 1, "1 minute and 1 second"}, Case{10, 0, "10 minutes"}, Case{12, 5, "12 minutes and 5 seconds"}})
    EXPECT_EQ(TimerAdPanel::Message(c.minute, c.second), "You have spent " + c.spent + ending);
}

}  // namespace
}  // namespace Lumora
