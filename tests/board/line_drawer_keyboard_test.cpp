/*
 * Plays the wheel from the keyboard: typed letters select slots, Backspace undoes one, Enter
 * submits and Space shuffles. Key presses go through the fixture, and the outcome is read from the
 * shared selection, the preview, the drawn line and the board's rows. The last test mixes in the
 * pointer, since both inputs work on the same selection.
 */
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "wheel_fixture.h"

namespace Lumora::WheelTest {
namespace {

using BoardTest::FRAME;

class KeyboardTest : public WheelFixture {
 protected:
  // The word holds two Ls, two Es and one V, so typing has to choose between equal letters.
  KeyboardTest() { LoadLevel({"LEVEL", "eel|eve|lee|level", ""}); }
  // Translates the selected slots to letters through panWord, which is in slot order, so the
  // result does not depend on the shuffle.
  std::string SelectedLetters() const {
    std::string letters;
    for (int slot : Selected()) letters += pan->panWord[static_cast<size_t>(slot)];
    return letters;
  }
  // Gives nullptr when no row has this answer, so tests check it before reading the row.
  const LineWord* RowFor(const std::string& answer) const {
    for (const LineWord* row : board->lines)
      if (row->answer == answer) return row;
    return nullptr;
  }
};

TEST_F(KeyboardTest, RepeatedLettersTakeTheNextUnselectedSlot) {
  Type("e");
  EXPECT_EQ(Selected(), std::vector<int>{SlotOf('E')});
  Type("e");
  EXPECT_EQ(Selected(), (std::vector<int>{SlotOf('E'), SlotOf('E', SlotOf('E') + 1)}));
  Type("e");  // there are only two
  EXPECT_EQ(Selected().size(), 2u);
  Type("q");  // not on the wheel
  EXPECT_EQ(SelectedLetters(), "EE");
  EXPECT_EQ(preview->GetText(), "EE");
  // The third E and the Q selected nothing, so they played no step either.
  EXPECT_EQ(letterSteps, (std::vector<int>{0, 1}));
}

TEST_F(KeyboardTest, TypedSelectionDrawsTheSameLineAsADrag) {
  Type("lev");
  ASSERT_EQ(drawer->points->size(), 3u) << "no trailing finger point while typing";
  EXPECT_EQ(drawer->lineRenderer->positions, LineDrawer::Smooth(*drawer->points));
  EXPECT_TRUE(preview->content->activeSelf());
}

TEST_F(KeyboardTest, BackspaceStepsBackAndEnterSubmits) {
  // X is not on the wheel and is skipped, leaving L and E. Backspace then removes the E, and
  // typing two more spells LEE.
  Type("lex");
  Key(Lumora::Key::Backspace);
  EXPECT_EQ(SelectedLetters(), "L");
  Type("ee");
  Key(Lumora::Key::Enter);
  ASSERT_NE(RowFor("LEE"), nullptr);
  EXPECT_TRUE(RowFor("LEE")->isShown);
  EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
  EXPECT_TRUE(Selected().empty());
  StepSeconds(TextPreview::FADE_OUT_SECONDS + FRAME);
  EXPECT_FLOAT_EQ(PreviewAlpha(), 0.f);
}

TEST_F(KeyboardTest, EnterWithNothingTypedDoesNothing) {
  const Color before = PreviewColor();
  Key(Lumora::Key::Enter);
  EXPECT_EQ(PreviewColor(), before) << "nothing was judged";
  EXPECT_FALSE(Tweens::IsTweening(preview->gameObject()));
}

TEST_F(KeyboardTest, SpaceShufflesAndDropsAHalfTypedWord) {
  const std::vector<int> before = pan->indexes;
  Type("le");
  Key(Lumora::Key::Space);
  EXPECT_NE(pan->indexes, before);
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(preview->content->activeSelf());
}

TEST_F(KeyboardTest, TheWholeLevelCanBeFinishedWithoutAMouse) {
  for (const char* word : {"eel", "eve", "lee", "level"}) {
    Type(word);
    Key(Lumora::Key::Enter);
    // Lets the found word's reveal run before the next word is typed.
    StepSeconds(1.f);
  }
  for (const LineWord* row : board->lines) EXPECT_TRUE(row->isShown) << row->answer;
  EXPECT_EQ(controller->completions, 1);
}

// The typed L and E must be gone before the pressed V is added, or the preview would read LEV.
TEST_F(KeyboardTest, PressingThePointerDropsATypedSelection) {
  Type("le");
  Press(SlotScreen(SlotOf('V')));
  EXPECT_EQ(SelectedLetters(), "V");
}

}  // namespace
}  // namespace Lumora::WheelTest
