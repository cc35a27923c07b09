// A hint paid for with a rewarded video on the real game screen and the desktop's house ads:
// watched to the end it reveals a letter on a later frame; skipped it reveals none; while
// the spot plays the wheel takes no drag.
#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "config/ad_settings.h"
#include "engine/service_context.h"
#include "game_screen_fixture.h"
#include "services/ads/house_ad_player.h"
#include "services/ads/house_ads.h"

namespace Lumora {
namespace {

class HintVideoTest : public GameScreenFixture {
 protected:
  HintVideoTest() : ads(std::make_unique<HouseAds>(engine, AdSettings{}, context)) {}
  ~HintVideoTest() override { ads.reset(); }

  int Revealed() const {
    int n = 0;
    for (const LineWord* line : WordRegion::instance->lines)
      for (const Cell* cell : line->cells) n += cell->isShown ? 1 : 0;
    return n;
  }
  void ClickAt(const GameObject& object) {
    const Vec2 at = engine.camera().WorldToScreen(object.WorldPosition());
    engine.input().Push(PointerDown{at.x, at.y});
    Frames(1);
    engine.input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }

  std::unique_ptr<HouseAds> ads;
};

TEST_F(HintVideoTest, AWatchedVideoRevealsALetterAndASkippedOneDoesNot) {
  OpenLevel(0, 0, 0);
  Frames(120);  // the placements are loaded
  ASSERT_NE(context.rewardedAds, nullptr);
  ASSERT_TRUE(context.rewardedAds->HasRewardAdLoaded());
  HouseAdPlayer& player = ads->player();

  WordRegion::instance->ShowAdForHint();
  ASSERT_TRUE(player.IsShowing());
  // The wheel under the spot takes no drag.
  Drag(SlotsFor(WordRegion::instance->lines.front()->answer));
  EXPECT_EQ(FoundRows(), 0);
  while (!player.IsOver()) Frames(1);
  ClickAt(*player.closeButton);
  EXPECT_EQ(Revealed(), 0);  // not in the frame of the close
  Frames(1);
  EXPECT_EQ(Revealed(), 1);

  Frames(120);
  WordRegion::instance->ShowAdForHint();
  ASSERT_TRUE(player.IsShowing());
  while (!player.CanSkip()) Frames(1);
  ClickAt(*player.skipButton);
  Frames(5);
  EXPECT_EQ(Revealed(), 1);
}

}  // namespace
}  // namespace Lumora
