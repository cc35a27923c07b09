// The journey's last level played by the autoplayer ends on the finale: the route drawn over
// the map, the figures, what comes next.
#include "game_screen_fixture.h"
#include "screens/autoplayer.h"
#include "screens/journey_end_screen.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

TEST_F(GameScreenFixture, AutoplayFromTheLastLevelReachesTheFinale) {
  Prefs::SetUnlockedWorld(5);
  Prefs::SetUnlockedSubWorld(4);
  Prefs::SetUnlockedLevel(17);
  OpenLevel(5, 4, 17);
  Autoplayer::Attach(engine, 2);  // the last level, then Next on its card
  for (int frame = 0; frame < Autoplayer::kMaxFramesPerLevel && engine.sceneName() != SceneFlow::kEndScene; ++frame)
    Frames(1);
  ASSERT_EQ(engine.sceneName(), SceneFlow::kEndScene);
  EXPECT_NE(engine.Find(JourneyEndScreen::kRouteName), nullptr);
  EXPECT_NE(engine.Find(JourneyEndScreen::kMapButton), nullptr);
  EXPECT_EQ(Prefs::UnlockedWorld(), 6);
}

}  // namespace
}  // namespace Lumora
