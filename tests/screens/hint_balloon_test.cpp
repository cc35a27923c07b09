// The hint balloon on the real game screen: it comes after a quiet while on a level that
// earns one, a tap on it reveals exactly one letter, and a found word restarts its clock.
#include "game_screen_fixture.h"

#include "board/hints/flying_gift_manager.h"
#include "board/hints/hint_balloon.h"
#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "engine/input_event.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

// Steps the game screen frame by frame and compares the board, the notice flag and the balloon
// before and after. The fixture resets the shared gift settings on the way in and out, because the
// waits are computed from them. The two timed tests raise the static notice flag before opening a
// level, then move time on with Seconds. The last test opens no level and checks only which game
// counts earn a balloon.
struct HintBalloonTest : GameScreenFixture {
  HintBalloonTest() { GiftConfig::Config = GiftConfig{}; }
  ~HintBalloonTest() override {
    GiftConfig::Config = GiftConfig{};
    // The flag is static and outlives the fixture; a balloon still owed when a test ends would
    // otherwise carry over into the next one.
    PushNotificationDrevak::ShowBaloon = false;
  }
  FlyingGiftManager* Manager() const { return FlyingGiftManager::instance; }
  HintBalloon* Balloon() const { return Manager() ? Manager()->Balloon() : nullptr; }
  int Revealed() const {
    int n = 0;
    for (const LineWord* line : WordRegion::instance->lines)
      for (const Cell* cell : line->cells) n += cell->isShown ? 1 : 0;
    return n;
  }
  // Sixty frames count as a second and a part frame is cut off, so 1.5 gives 90 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
};

TEST_F(HintBalloonTest, ANoticesBalloonComesAfterAQuietWhileAndATapRevealsOneLetter) {
  PushNotificationDrevak::ShowBaloon = true;
  OpenLevel(0, 0, 1);
  Seconds(GiftConfig::Config.balloonDelaySeconds - 1);
  EXPECT_EQ(Balloon(), nullptr) << "not before the quiet while";
  Seconds(1.5f);
  ASSERT_NE(Balloon(), nullptr);
  Seconds(GiftConfig::Config.balloonCrossSeconds / 2);  // well onto the screen
  ASSERT_NE(Balloon(), nullptr);
  const int before = Revealed();
  Click(Balloon()->gameObject());
  EXPECT_EQ(Revealed(), before + 1) << "one hint";
  EXPECT_FALSE(PushNotificationDrevak::ShowBaloon) << "the notice's balloon is taken";
  Seconds(1);
  EXPECT_EQ(Balloon(), nullptr) << "popped";
  Seconds(GiftConfig::Config.balloonDelaySeconds * 3);
  EXPECT_EQ(Manager()->Launched(), 1) << "one balloon caught is the level's last";
  EXPECT_EQ(Revealed(), before + 1);
}

TEST_F(HintBalloonTest, AFoundWordRestartsTheClockAndAnUncaughtBalloonComesAgain) {
  PushNotificationDrevak::ShowBaloon = true;
  OpenLevel(0, 0, 1);
  Seconds(GiftConfig::Config.balloonDelaySeconds - 2);
  Type(WordRegion::instance->lines.front()->answer);
  // Counted from the opening this is a second past the delay (-2 + 3), so a clock that the word
  // had not restarted would have launched by now.
  Seconds(3);
  EXPECT_EQ(Balloon(), nullptr) << "the found word restarted the count";
  Seconds(GiftConfig::Config.balloonDelaySeconds);
  ASSERT_NE(Balloon(), nullptr);
  Seconds(GiftConfig::Config.balloonCrossSeconds + 0.5f);
  EXPECT_EQ(Balloon(), nullptr) << "drifted off";
  EXPECT_TRUE(PushNotificationDrevak::ShowBaloon) << "still owed";
  Seconds(GiftConfig::Config.balloonDelaySeconds + 0.5f);
  EXPECT_EQ(Manager()->Launched(), 2);
}

TEST_F(HintBalloonTest, WithoutANoticeOnlyEveryFewLevelsHaveOne) {
  struct Case {
    int gamesPlayed;
    bool earns;
  };
  // The cases fit every third game with zero left out: 3 and 6 earn a balloon, while 0 does not,
  // although it divides evenly.
  for (const Case& test :
       {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}, Case{6, true}}) {
    store->SetInt(std::string(GameState::TotalGamesPlayed), test.gamesPlayed);
    EXPECT_EQ(FlyingGiftManager::LevelEarnsBalloon(), test.earns) << test.gamesPlayed;
  }
}

}  // namespace
}  // namespace Lumora
