// The level clock goes on from the time already spent on a kept level (the frontier, entered
// again), starts at 00:00 on a level replayed, and a won level's time is not carried on.
#include "game_screen_fixture.h"

#include "engine/widgets.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

struct LevelClockTest : GameScreenFixture {
  static constexpr int kSecond = 60;  // frames

  // The seconds the clock shows ("mm:ss").
  int ClockShows() const {
    const GameObject* label = engine.Find("LevelTimer");
    EXPECT_NE(label, nullptr);
    if (!label) return -1;
    const std::string text = label->GetComponent<TextLabel>()->text;
    EXPECT_EQ(text.size(), 5u) << text;
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
  }

  // Plays a while on the level, goes home and comes back; what the clock showed when leaving.
  int PlayLeaveAndReturn(int world, int subWorld, int level, int seconds) {
    OpenLevel(world, subWorld, level);
    Frames(seconds * kSecond);
    const int shown = ClockShows();
    SceneFlow::ShowHome(engine);
    Settle();
    OpenLevel(world, subWorld, level);
    return shown;
  }
};

TEST_F(LevelClockTest, TheFrontierLevelEnteredAgainGoesOnFromItsTime) {
  const int left = PlayLeaveAndReturn(0, 0, 0, 75);
  EXPECT_GE(left, 74);
  const int back = ClockShows();
  EXPECT_GE(back, left);
  EXPECT_LE(back, left + 1);  // the frames of the screen's fade, no more
  Frames(5 * kSecond);
  EXPECT_GE(ClockShows(), back + 4);
}

TEST_F(LevelClockTest, ALevelReplayedStartsAtZeroEachTime) {
  Prefs::SetUnlockedLevel(4);
  PlayLeaveAndReturn(0, 0, 1, 30);
  EXPECT_LE(ClockShows(), 1);
  EXPECT_FALSE(store->HasKey("level_progress_seconds"));
}

TEST_F(LevelClockTest, AWonLevelsTimeIsNotCarriedToTheNextLevel) {
  OpenLevel(0, 0, 0);
  Frames(20 * kSecond);
  for (const std::string& answer : WordRegion::instance->answers) Type(answer);
  ASSERT_TRUE(Controller()->IsComplete());
  SceneFlow::ShowHome(engine);
  Settle();
  EXPECT_FALSE(store->HasKey("level_progress_seconds"));
  OpenLevel(0, 0, 1);  // the new frontier
  EXPECT_LE(ClockShows(), 1);
}

}  // namespace
}  // namespace Lumora
