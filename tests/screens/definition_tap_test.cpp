/*
 * Taps board rows through the pointer queue and reads back the lines on the definition banner. The
 * two tap tests spell an answer on the wheel to find its row, look that row up by its text and tap
 * its first cell. The last test skips the input and hands the banner a word directly.
 */
#include "game_screen_fixture.h"

#include "board/definitions/definition_banner.h"
#include "board/level/cell.h"
#include "content/word_definitions.h"
#include "engine/game_object.h"

namespace Lumora {
namespace {

struct DefinitionTapTest : GameScreenFixture {
  // A tap in the middle of a row's first cell, through the real input path.
  void TapRow(const LineWord& line) {
    // The cell lives in world space and the pointer in screen space, so the camera converts. The
    // row must have at least one cell.
    const Vec2 at = engine.camera().WorldToScreen(line.cells.front()->gameObject().WorldPosition());
    engine.input().Push(PointerDown{at.x, at.y});
    Frames(1);
    engine.input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }
  // The argument may be in either case, but line->answer is compared as it stands, so it must
  // already be upper case. Gives null when no row matches.
  LineWord* RowOf(const std::string& answer) const {
    for (LineWord* line : WordRegion::instance->lines) {
      if (line->answer == Upper(answer)) return line;
    }
    return nullptr;
  }
};

TEST_F(DefinitionTapTest, TappingAFoundRowShowsWhatItsWordMeans) {
  OpenLevel(0, 0, 0);
  ASSERT_NE(DefinitionBanner::instance, nullptr);
  const std::string answer = WordRegion::instance->answers.front();
  Drag(SlotsFor(answer));
  Frames(30);
  LineWord* row = RowOf(answer);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->isShown);

  TapRow(*row);
  ASSERT_TRUE(DefinitionBanner::instance->IsShowing());
  const std::vector<std::string> shown = DefinitionBanner::instance->ShownLines();
  const std::vector<std::string> expected = DefinitionLines(answer, WordDefinitions::Shared());
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front(), expected.front());
  EXPECT_EQ(shown.front().substr(0, answer.size()), Upper(answer));
  EXPECT_NE(shown[1].find(':'), std::string::npos) << shown[1];  // "verb: ..."

  // The next press, here the start of a swipe on the wheel, clears it.
  Drag(SlotsFor(WordRegion::instance->answers.back()));
  EXPECT_FALSE(DefinitionBanner::instance->IsShowing());
}

TEST_F(DefinitionTapTest, AnUnfoundRowTellsNothingAndTheBannerGoesByItself) {
  OpenLevel(0, 0, 0);
  LineWord* hidden = WordRegion::instance->lines.back();
  ASSERT_FALSE(hidden->isShown);
  TapRow(*hidden);
  EXPECT_FALSE(DefinitionBanner::instance->IsShowing());

  const std::string answer = WordRegion::instance->answers.front();
  Drag(SlotsFor(answer));
  TapRow(*RowOf(answer));
  ASSERT_TRUE(DefinitionBanner::instance->IsShowing());
  // The cast drops a fraction of a frame, and the five extra frames cover that. A time of 3
  // seconds would give 185 frames.
  Frames(static_cast<int>(DefinitionBanner::SHOW_SECONDS * 60) + 5);
  EXPECT_FALSE(DefinitionBanner::instance->IsShowing());
}

TEST_F(DefinitionTapTest, AWordWithoutAnEntrySaysSoOnTheBanner) {
  OpenLevel(0, 0, 0);
  DefinitionBanner::instance->Show("zzxq");
  EXPECT_EQ(DefinitionBanner::instance->ShownLines(), std::vector<std::string>{"No definition for ZZXQ"});
}

}  // namespace
}  // namespace Lumora
