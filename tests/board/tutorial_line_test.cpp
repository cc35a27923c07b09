// The tutorial line on its own, its hand moved by the test: the finger's selection rules,
// the preview's letters, and no word ever submitted.
#include "board/tutorial/line_for_tutorial.h"
#include "content/board_layout.h"
#include "wheel_fixture.h"

namespace Lumora::WheelTest {
namespace {

struct TutorialLineTest : WheelFixture {
  TutorialLineTest() {
    LoadLevel(GameLevel{"abcd", "abcd", ""});
    GameObject* object = engine.CreateObject("TutorialLine");
    line = object->AddComponent<LineForTutorial>();
    line->HandImageTransform = engine.CreateObject("Hand");
    engine.Step(BoardTest::FRAME);
  }
  void HandTo(int slot) {
    line->HandImageTransform->SetWorldPosition((*pan->letterPositions)[static_cast<size_t>(slot)]);
    engine.Step(BoardTest::FRAME);
  }
  void HandThrough(const std::vector<int>& slots) {
    for (int slot : slots) HandTo(slot);
  }
  LineForTutorial* line = nullptr;
};

TEST_F(TutorialLineTest, SharesTheSwipesSelectionAndPreview) {
  EXPECT_EQ(line->currentIndexes, drawer->currentIndexes);
  EXPECT_EQ(line->points, drawer->points);
  EXPECT_EQ(line->positions, drawer->positions);
  EXPECT_EQ(line->letterPositions, drawer->letterPositions);
  EXPECT_EQ(line->textPreview, preview);
}

TEST_F(TutorialLineTest, SelectsAndStepsBackByTheFingersRules) {
  const int a = SlotOf('a'), b = SlotOf('b'), c = SlotOf('c');
  struct Case {
    std::vector<int> path;
    std::vector<int> selected;
  };
  const std::vector<Case> cases = {
      {{a, b, c}, {a, b, c}},
      {{a, b, c, b}, {a, b}},     // back onto the one before the last drops the last
      {{a, b, c, b, a}, {a}},     // and further back drops that one too
      {{a, b, c, a}, {a, b, c}},  // an earlier letter is neither added again nor removed
  };
  for (const Case& test : cases) {
    line->StartDrawing();
    HandThrough(test.path);
    EXPECT_EQ(Selected(), test.selected);
    std::string expected;
    for (int slot : test.selected) expected += pan->panWord[static_cast<size_t>(slot)];
    EXPECT_EQ(preview->GetText(), BoardLayoutMath::ToUpperAnswer(expected));
    line->StopDrawing();
    engine.Step(BoardTest::FRAME);
    EXPECT_TRUE(Selected().empty());
  }
  EXPECT_TRUE(letterSteps.empty()) << "the hand spells silently";
}

TEST_F(TutorialLineTest, MovesNothingUntilItPressesAndSubmitsNothingWhenItLifts) {
  HandThrough({SlotOf('a'), SlotOf('b')});
  EXPECT_TRUE(Selected().empty());
  line->StartDrawing();
  HandThrough({SlotOf('a'), SlotOf('b'), SlotOf('c'), SlotOf('d')});
  EXPECT_GE(line->positions->size(), 2u);
  line->StopDrawing();
  engine.Step(BoardTest::FRAME);
  EXPECT_FALSE(board->lines.front()->isShown) << "ABCD is the answer, yet the lift does not submit it";
  EXPECT_TRUE(line->positions->empty());
  EXPECT_TRUE(line->lineRenderer->positions.empty());
}

}  // namespace
}  // namespace Lumora::WheelTest
