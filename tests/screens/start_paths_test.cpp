// However a run starts, it reaches a screen the player can use: the title goes home whatever
// key comes while it fades, a run asked to open a level asks a new player's consent first, and
// an autoplay that outlasts the journey ends cleanly at the journey's end.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "screens/autoplayer.h"
#include "screens/first_screen.h"
#include "screens/game_start.h"
#include "services/privacy/privacy_panels.h"
#include "services/privacy/privacy_policy_manager.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

struct StartPaths : GameScreenFixture {
  static void Consent() {
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
  }
  void FramesUntilQuit(int most) {
    for (int i = 0; i < most && !engine.quitRequested(); ++i) Frames(1);
  }
};

TEST_F(StartPaths, EscapeAtAnyFrameOfTheTitleEndsOnHome) {
  Consent();
  // From the first frame of the title's fade in to the last of its fade out to home.
  const int lastFrame = static_cast<int>((FirstScreen::kHoldSeconds + ScreenFader::kOutSeconds) * 60) + 4;
  for (int frame = 0; frame <= lastFrame; ++frame) {
    SceneFlow::ShowFirst(engine);
    while (engine.sceneName() != SceneFlow::kFirstScene) Frames(1);
    Frames(frame);
    engine.input().Push(KeyDown{Key::Escape, 0});
    Frames(FirstScreen::kHoldSeconds * 60 + kScreenChangeFrames);
    ASSERT_EQ(engine.sceneName(), SceneFlow::kHomeScene) << "Escape at frame " << frame;
    ASSERT_FALSE(engine.quitRequested()) << "Escape at frame " << frame;
    ASSERT_FALSE(ScreenFader::IsFading(engine));
  }
}

TEST_F(StartPaths, ARunOnALevelAsksANewPlayerFirstAndThenOpensThatLevel) {
  ASSERT_TRUE(StartGame(engine, {"0/1/2", std::nullopt}).ok);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kFirstScene);
  EXPECT_FALSE(PrivacyPolicyManager::Answered());
  EXPECT_EQ(Controller(), nullptr);
  GameObject* accept = engine.Find("Accept");
  ASSERT_NE(accept, nullptr);
  Click(*accept);
  Settle();
  Settle();
  EXPECT_TRUE(PrivacyPolicyManager::Answered());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(GameState::currentSubWorld, 1);
  EXPECT_EQ(GameState::currentLevel, 2);
}

TEST_F(StartPaths, ARunOnALevelOpensItAtOnceForAPlayerWhoAnswered) {
  Consent();
  ASSERT_TRUE(StartGame(engine, {"0/1/2", std::nullopt}).ok);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  EXPECT_EQ(GameState::currentLevel, 2);
}

TEST_F(StartPaths, AutoplayPastTheLastLevelEndsAtTheJourneysEndAndSucceeds) {
  Consent();
  const int lastWorld = Const::NUM_NAMED_WORLD - 1, lastCity = Const::NUM_SUBWORLD - 1;
  Prefs::SetUnlockedWorld(lastWorld);
  Prefs::SetUnlockedSubWorld(lastCity);
  Prefs::SetUnlockedLevel(Utils::GetNumLevels(lastWorld, lastCity) - 1);
  ASSERT_TRUE(StartGame(engine, {std::nullopt, 3}).ok);
  FramesUntilQuit(60 * 600);
  ASSERT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kEndScene);
  Autoplayer* player = engine.FindFirst<Autoplayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->levelsPlayed, 1);
  EXPECT_TRUE(player->journeyDone);
  EXPECT_EQ(FinishGame(engine), 0);
}

}  // namespace
}  // namespace Lumora
