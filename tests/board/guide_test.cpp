// Guides: shown and completed by the screen, done remembered in the encrypted store, and
// one with a time limit completes itself.
#include "board/tutorial/guide.h"
#include "board/tutorial/guide_controller.h"
#include "board_fixture.h"
#include "storage/csecure_prefs.h"

namespace Lumora::BoardTest {
namespace {

struct GuideTest : BoardFixture {
  // Without autoHide the guide has no time limit. Its panel is a child that starts switched off,
  // so nothing is visible until a guide is shown.
  Guide* MakeGuide(Guide::Type type, float autoHide = Guide::STAYS) {
    GameObject* object = engine.CreateObject("Guide", canvas);
    auto* guide = object->AddComponent<Guide>();
    guide->type = type;
    guide->autoHideAfterTime = autoHide;
    guide->content = engine.CreateObject("Panel", object);
    guide->content->SetActive(false);
    return guide;
  }
  // Rounds to the nearest whole number of frames; plain truncation could lose a step when the
  // division lands just under a whole number. With a frame of 1/60 s, 2.9 s would be 174 steps.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) engine.Step(FRAME);
  }
  // The engine is a member of the base class and so is already built when this initializer runs.
  GuideController* controller = engine.CreateObject("Guides")->AddComponent<GuideController>();
};

TEST_F(GuideTest, AGuideWithThreeSecondsHidesItselfAfterThreeSecondsAndIsRemembered) {
  Guide* guide = MakeGuide(Guide::Type::TipSkipBall, 3);
  controller->Show(Guide::Type::TipSkipBall);
  EXPECT_TRUE(controller->IsShowing(Guide::Type::TipSkipBall));
  // 2.9 s and then 0.2 s more put the two checks on either side of the three-second limit.
  Seconds(2.9f);
  EXPECT_TRUE(guide->IsShowing());
  EXPECT_FALSE(Guide::IsDone(Guide::Type::TipSkipBall));
  Seconds(0.2f);
  EXPECT_FALSE(guide->IsShowing());
  EXPECT_TRUE(Guide::IsDone(Guide::Type::TipSkipBall));
  EXPECT_TRUE(CSecurePrefs::GetBool("is_guide_TipSkipBall_done"));
  EXPECT_FALSE(Guide::IsDone(Guide::Type::SwitchBalls));
}

TEST_F(GuideTest, ShowAndDoneReachEveryGuideOfTheTypeAndNoOther) {
  Guide* first = MakeGuide(Guide::Type::SwitchBalls);
  Guide* second = MakeGuide(Guide::Type::SwitchBalls);
  Guide* other = MakeGuide(Guide::Type::TipSwitchBalls);
  EXPECT_FALSE(controller->IsShowing(Guide::Type::SwitchBalls)) << "nothing gathered yet";
  controller->Show(Guide::Type::SwitchBalls);
  Seconds(10);  // no time limit: it stays
  EXPECT_TRUE(first->IsShowing());
  EXPECT_TRUE(second->IsShowing());
  EXPECT_FALSE(other->IsShowing());
  controller->Done(Guide::Type::SwitchBalls);
  EXPECT_FALSE(controller->IsShowing(Guide::Type::SwitchBalls));
  EXPECT_TRUE(Guide::IsDone(Guide::Type::SwitchBalls));
  EXPECT_FALSE(Guide::IsDone(Guide::Type::TipSwitchBalls));
  // The done flag is still set here: Show does not consult it, so a screen that wants a guide only
  // once has to ask IsDone itself.
  controller->Show(Guide::Type::SwitchBalls);
  EXPECT_TRUE(first->IsShowing()) << "a done guide can be shown again when a screen asks";
}

// The first check reads the store by its literal key, which pins the key's form; renaming a type
// would lose the flags already saved under the old name.
TEST_F(GuideTest, SetDoneWritesTheEncryptedFlagUnderTheTypesName) {
  Guide::SetDone(Guide::Type::TipSwitchBalls, true);
  EXPECT_TRUE(CSecurePrefs::GetBool("is_guide_TipSwitchBalls_done"));
  Guide::SetDone(Guide::Type::TipSwitchBalls, false);
  EXPECT_FALSE(Guide::IsDone(Guide::Type::TipSwitchBalls));
}

}  // namespace
}  // namespace Lumora::BoardTest
