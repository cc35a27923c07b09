// A video's spot holds every input while it shows: the screen's keys, the pointer, and a
// press and release that land in the one frame the spot goes.
#include <gtest/gtest.h>

#include "support/ads_fixture.h"
#include "ui/focus_ring.h"

namespace Lumora {
namespace {

struct SpotInput : AdsFixture {
  int screenKeys = 0, underSkip = 0, underClose = 0;

  void StartWithButtonsUnderTheSpot() {
    Start();
    dialogs->onScreenKeys = [this](const Input& input) {
      screenKeys += static_cast<int>(input.KeysThisFrame().size());
    };
    // Made after the spot's own buttons, so they hear the pointer after them in a frame.
    const auto under = [this](const GameObject& button, int& count) {
      const Vec3 at = canvas->InverseTransformPoint(button.WorldPosition());
      UiBuilder::MakeButton(canvas, "Under" + button.name, "", {at.x, at.y}, {120, 70}, {0, 0, 1, 1},
                            [&count] { ++count; });
    };
    under(*player().skipButton, underSkip);
    under(*player().closeButton, underClose);
    Seconds(2);
    Play();
    Frames(1);
    ASSERT_TRUE(player().IsShowing());
  }
  // A click whose press and release arrive in the same frame, as a quick tap can.
  void QuickClick(const GameObject& object) {
    const Vec2 at = engine->camera().WorldToScreen(object.WorldPosition());
    engine->input().Push(PointerDown{at.x, at.y});
    engine->input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }
};

TEST_F(SpotInput, TheScreensKeysWaitWhileTheSpotShows) {
  StartWithButtonsUnderTheSpot();
  for (Lumora::Key key : {Key::Enter, Key::Tab, Key::Space, Key::Down}) Key(key);
  EXPECT_EQ(screenKeys, 0);
  EXPECT_TRUE(player().IsShowing());  // not skippable yet: Enter on the ringed nothing did nothing
  WatchToEnd();
  Key(Key::Enter);
  EXPECT_EQ(screenKeys, 1);
}

TEST_F(SpotInput, AQuickClickOnSkipOrCloseIsSpentOnTheSpot) {
  StartWithButtonsUnderTheSpot();
  Seconds(HouseAdPlayer::kSkipAfterSeconds);
  QuickClick(*player().skipButton);
  EXPECT_FALSE(player().IsShowing());
  Frames(2);
  EXPECT_EQ(outcomes, std::vector<RewardCallbackData>{RewardCallbackData::NotEarned});
  Seconds(2);  // the placement loads again
  Play();
  Frames(1);
  ASSERT_TRUE(player().IsShowing());
  for (int i = 0; i < 60 * 20 && !player().IsOver(); ++i) Frames(1);
  QuickClick(*player().closeButton);
  EXPECT_FALSE(player().IsShowing());
  EXPECT_EQ(underSkip + underClose, 0);
  ClickAt(engine->camera().WorldToScreen(player().closeButton->WorldPosition()));
  EXPECT_EQ(underClose, 1);  // the spot gone, the screen's button answers again
}

TEST_F(SpotInput, TheKeyboardSkipsAndClosesTheSpotAndTheScreenHearsNoneOfIt) {
  StartWithButtonsUnderTheSpot();
  Seconds(HouseAdPlayer::kSkipAfterSeconds);
  Key(Key::Enter);  // the one thing on offer is Skip
  EXPECT_FALSE(player().IsShowing());
  Seconds(2);  // the placement loads again
  Play();
  Frames(1);
  ASSERT_TRUE(player().IsShowing());
  for (int i = 0; i < 60 * 20 && !player().IsOver(); ++i) Frames(1);
  Key(Key::Tab);
  EXPECT_EQ(dialogs->focus->Focused(), player().closeButton);
  Key(Key::Space);
  EXPECT_FALSE(player().IsShowing());
  Frames(2);
  EXPECT_EQ(outcomes, (std::vector<RewardCallbackData>{RewardCallbackData::NotEarned, RewardCallbackData::Earned}));
  EXPECT_EQ(screenKeys, 0);
  EXPECT_EQ(underSkip + underClose, 0);
}

}  // namespace
}  // namespace Lumora
