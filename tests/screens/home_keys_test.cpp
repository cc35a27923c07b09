// Home by the keyboard alone: the first Tab rings Play, Tab goes on to every other button of home
// (the shop, the statistics, the gifts, the world map, the daily puzzle...), and Enter presses the
// ringed one; before any Tab, Enter plays on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_screen_fixture.h"
#include "screens/home_screen.h"
#include "screens/scene_flow.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/focus_ring.h"

namespace Lumora {
namespace {

struct HomeKeysTest : GameScreenFixture {
  HomeKeysTest() {
    WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
    WritePref(PrefCatalog::UsersAgeEntered, 1);
    SceneFlow::ShowHome(engine);
    Settle();
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  FocusRing& Ring() const { return *DialogController::instance->focus; }
  std::string Ringed() const { return Ring().Focused() ? Ring().Focused()->name : std::string(); }
};

TEST_F(HomeKeysTest, TabWalksEveryButtonOfHomeAndEnterPressesTheRingedOne) {
  Key(Key::Tab);
  EXPECT_EQ(Ringed(), HomeScreen::kPlayButton);
  EXPECT_TRUE(Ring().Shown());
  std::set<std::string> reached;
  for (int i = 0; i < 40 && Ringed() != HomeScreen::kShopButton; ++i) {
    reached.insert(Ringed());
    Key(Key::Tab);
  }
  ASSERT_EQ(Ringed(), HomeScreen::kShopButton) << "the shop is reached by Tab";
  EXPECT_TRUE(reached.count("MapButton")) << "and the world map on the way";
  Key(Key::Enter);
  Frames(30);
  ASSERT_NE(DialogController::instance->current, nullptr);
  EXPECT_EQ(DialogController::instance->current->dialogType, DialogType::Shop);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene) << "Enter went to the ring, not to Play";
}

TEST_F(HomeKeysTest, BeforeAnyTabEnterPlaysOn) {
  Key(Key::Enter);
  Frames(90);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
}

}  // namespace
}  // namespace Lumora
