/*
 * Drives the wheel with pointer events and checks the swipe from press to release. A press starts
 * a selection, moving over slots extends it or steps it back, and a release submits the preview's
 * text and colours it by the verdict. The selection and its corner points are lists shared with
 * other parts, so a press must clear whatever they still hold. Other tests cover the ways a swipe
 * is interrupted: a cancelled touch, an open dialog and the sharing panel.
 */
#include <gtest/gtest.h>

#include "board/level/social_region.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "wheel_fixture.h"

namespace Lumora::WheelTest {
namespace {

using BoardTest::FRAME;

class SwipeTest : public WheelFixture {
 protected:
  // Six different letters, so each letter names exactly one slot whatever the arrangement is.
  SwipeTest() { LoadLevel({"ABCDEF", "bad|cab|fad|face|fade", "be"}); }
  int a() const { return SlotOf('A'); }
  int b() const { return SlotOf('B'); }
  int c() const { return SlotOf('C'); }
  // A point between the centre and a slot, farther than the hit radius from every slot.
  Vec2 Between(int slot) const {
    const Vec3 centre = centerPoint->WorldPosition();
    const Vec3 p = centre + ((*pan->letterPositions)[static_cast<size_t>(slot)] - centre) * 0.5f;
    return engine.camera().WorldToScreen(p);
  }
};

struct BackTrackCase {
  const char* name;
  std::string path;      // letters visited, in order
  std::string selected;  // letters selected afterwards
};

class SwipePathTest : public SwipeTest, public ::testing::WithParamInterface<BackTrackCase> {};

// Returning to the letter before the last removes the last one: A, B, C, B leaves AB. Returning to
// an earlier letter changes nothing, so A, B, C, A stays ABC. Staying on the last letter does not
// add it again.
TEST_P(SwipePathTest, SelectionFollowsTheFinger) {
  const BackTrackCase& tc = GetParam();
  std::vector<int> slots;
  for (char letter : tc.path) slots.push_back(SlotOf(letter));
  DragThrough(slots);
  std::string selected;
  for (int slot : Selected()) selected += pan->panWord[static_cast<size_t>(slot)];
  EXPECT_EQ(selected, tc.selected);
  EXPECT_EQ(preview->GetText(), tc.selected);
}

INSTANTIATE_TEST_SUITE_P(Paths, SwipePathTest,
                         ::testing::Values(BackTrackCase{"Forward", "ABC", "ABC"},
                                           BackTrackCase{"BackToSecondRemovesThird", "ABCB", "AB"},
                                           BackTrackCase{"BackToFirstRemovesBoth", "ABCBA", "A"},
                                           BackTrackCase{"ClosingTheLoopChangesNothing", "ABCA", "ABC"},
                                           BackTrackCase{"StayingOnALetterAddsItOnce", "AAAB", "AB"},
                                           BackTrackCase{"ForwardAgainAfterStepBack", "ABCBD", "ABD"}),
                         [](const ::testing::TestParamInfo<BackTrackCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(SwipeTest, EachNewLetterPlaysItsPlaceInTheWord) {
  // The step back to B removes C and plays nothing, so three steps are heard for four visits.
  DragThrough({a(), b(), c(), b()});
  EXPECT_EQ(letterSteps, (std::vector<int>{0, 1, 2}));
}

TEST_F(SwipeTest, ReleaseSubmitsThePreviewTextAndFadesItOut) {
  DragThrough({b(), a(), SlotOf('D')});
  Release(SlotScreen(SlotOf('D')));
  bool badFound = false;
  for (const LineWord* row : board->lines) badFound |= row->answer == "BAD" && row->isShown;
  EXPECT_TRUE(badFound);
  EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(drawer->isDragging);
  EXPECT_TRUE(drawer->lineRenderer->positions.empty());
  StepSeconds(TextPreview::FADE_OUT_SECONDS + FRAME);
  EXPECT_FLOAT_EQ(PreviewAlpha(), 0.f);
  EXPECT_TRUE(preview->content->activeSelf()) << "faded, not hidden";
}

// A cancel drops the selection and the line as a release does, but nothing is judged: BAD was
// fully spelled, and yet no row may open.
TEST_F(SwipeTest, ACancelledTouchSpellsNothing) {
  DragThrough({b(), a(), SlotOf('D')});
  engine.input().Push(PointerCancel{});
  engine.Step(FRAME);
  for (const LineWord* row : board->lines) EXPECT_FALSE(row->isShown) << row->answer;
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(drawer->isDragging);
  EXPECT_TRUE(drawer->lineRenderer->positions.empty());
  EXPECT_EQ(preview->GetText(), "");
  // The next swipe starts afresh and counts.
  DragThrough({b(), a(), SlotOf('D')});
  Release(SlotScreen(SlotOf('D')));
  bool badFound = false;
  for (const LineWord* row : board->lines) badFound |= row->answer == "BAD" && row->isShown;
  EXPECT_TRUE(badFound);
}

// A is neither an answer nor a valid word here. The wrong colour shows that even one letter was
// submitted and not silently dropped.
TEST_F(SwipeTest, OneLetterSwipeIsSubmittedAndJudgedWrong) {
  Press(SlotScreen(a()));
  Release(SlotScreen(a()));
  EXPECT_EQ(preview->GetText(), "A");
  EXPECT_EQ(PreviewColor(), WRONG_COLOR);
}

TEST_F(SwipeTest, TapWithinOneFrameStillSubmits) {
  // Both events are queued before the one step, so press and release must be handled in order
  // within a single frame. Looking only at the pointer's state after the frame would miss the tap.
  engine.input().Push(PointerDown{SlotScreen(b()).x, SlotScreen(b()).y});
  engine.input().Push(PointerUp{SlotScreen(b()).x, SlotScreen(b()).y});
  engine.Step(FRAME);
  EXPECT_FALSE(drawer->isDragging);
  EXPECT_EQ(PreviewColor(), WRONG_COLOR);
}

TEST_F(SwipeTest, PressDuringFadeOutRestoresOpacityAndClearsText) {
  DragThrough({a(), b()});
  Release(SlotScreen(b()));
  // Long enough for the fade to have begun and too short for it to end; the two ASSERTs confirm
  // that it is caught halfway.
  StepSeconds(0.2f);
  ASSERT_GT(PreviewAlpha(), 0.f);
  ASSERT_LT(PreviewAlpha(), 1.f);
  // Pressing between the slots selects no letter, so the text must be empty because the old AB was
  // cleared, not because a new letter replaced it.
  Press(Between(c()));
  EXPECT_FLOAT_EQ(PreviewAlpha(), 1.f);
  EXPECT_EQ(preview->GetText(), "");
  EXPECT_EQ(PreviewColor(), DEFAULT_COLOR);
  EXPECT_FALSE(preview->content->activeSelf()) << "nothing to show yet";
  // If the press had set the opacity without stopping the old tween, these steps would fade the
  // preview again.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PreviewAlpha(), 1.f) << "the old fade-out must not resume";
}

TEST_F(SwipeTest, PressHidesTheTutorialLineAndStartsAFreshSelection) {
  GameObject* tutorialLine = engine.CreateObject("TutorialLine", canvas);
  drawer->tutorialLine = tutorialLine;
  // The tutorial demonstrates B-C on the lists it shares with the swipe.
  *drawer->currentIndexes = {b(), c()};
  *drawer->points = {(*pan->letterPositions)[static_cast<size_t>(b())],
                     (*pan->letterPositions)[static_cast<size_t>(c())]};
  // The press has to start afresh even though the drawer already believes that a drag is going on.
  drawer->isDragging = true;
  Press(SlotScreen(a()));
  EXPECT_FALSE(tutorialLine->activeSelf());
  // B and C from the demonstration must not survive; a press that merely appended would give BCA.
  EXPECT_EQ(Selected(), std::vector<int>{a()});
  EXPECT_EQ(preview->GetText(), "A");
  ASSERT_EQ(drawer->points->size(), 2u) << "the pressed letter and the finger";
  EXPECT_EQ(drawer->points->front(), (*pan->letterPositions)[static_cast<size_t>(a())]);
}

TEST_F(SwipeTest, PointsOutsideEveryHitRadiusSelectNothing) {
  Press(engine.camera().WorldToScreen(centerPoint->WorldPosition()));
  MoveTo(Between(a()));
  EXPECT_TRUE(Selected().empty());
  // Just outside the radius of A, then just inside it.
  const Vec3 slotA = (*pan->letterPositions)[static_cast<size_t>(a())];
  // Slots lie 1.3 world units from the centre, so this division gives a vector of length 1 and the
  // offsets below are true distances from A.
  const Vec3 outward = (slotA - centerPoint->WorldPosition()) * (1.f / 1.3f);
  MoveTo(engine.camera().WorldToScreen(slotA + outward * (LineDrawer::DEFAULT_RADIUS + 0.02f)));
  EXPECT_TRUE(Selected().empty());
  MoveTo(engine.camera().WorldToScreen(slotA + outward * (LineDrawer::DEFAULT_RADIUS - 0.02f)));
  EXPECT_EQ(Selected(), std::vector<int>{a()});
}

TEST_F(SwipeTest, OpenDialogFreezesTheSwipe) {
  DragThrough({a(), b()});
  // The dialog is opened in the middle of a drag, so there is a selection to freeze.
  auto* dialogs = engine.CreateObject("Dialogs")->AddComponent<DialogController>();
  // The controller makes a dialog through the entry for its type, so the test supplies a minimal
  // Ok dialog here.
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Ok)] = [](GameObject* parent) {
    return parent->engine().CreateObject("Message", parent)->AddComponent<Dialog>();
  };
  dialogs->ShowDialog(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  // The move, the release and the new press must all be ignored: C is not added, AB is not judged
  // and D does not start a new selection.
  MoveTo(SlotScreen(c()));
  Release(SlotScreen(c()));
  Press(SlotScreen(SlotOf('D')));
  EXPECT_EQ(Selected(), (std::vector<int>{a(), b()}));
  EXPECT_TRUE(drawer->isDragging);
  EXPECT_EQ(preview->GetText(), "AB");
  EXPECT_EQ(PreviewColor(), DEFAULT_COLOR) << "nothing was judged";
  dialogs->CloseCurrentDialog();
  // The drag was frozen, not ended, so moving to C after the dialog closes carries on from A and
  // B.
  MoveTo(SlotScreen(c()));
  EXPECT_EQ(Selected(), (std::vector<int>{a(), b(), c()}));
}

TEST_F(SwipeTest, OpenSharingPanelFreezesTheSwipe) {
  DragThrough({a()});
  // Setting this static flag is enough to stop the swipe; no panel has to exist. The release is
  // ignored as well, so A stays selected.
  SocialRegion::isShowing = true;
  MoveTo(SlotScreen(b()));
  Release(SlotScreen(b()));
  EXPECT_EQ(Selected(), std::vector<int>{a()});
}

using RightToLeftTest = WheelFixture;

TEST_F(RightToLeftTest, WordsReadFromTheLastLetter) {
  // Set before the level is loaded, so that the wheel and the preview are built with it.
  ConfigController::Config.isWordRightToLeft = true;
  LoadLevel({"XYZ", "zyx", ""});
  DragThrough({SlotOf('X'), SlotOf('Y'), SlotOf('Z')});
  EXPECT_EQ(preview->GetText(), "ZYX");
  Release(SlotScreen(SlotOf('Z')));
  EXPECT_EQ(PreviewColor(), ANSWER_COLOR) << "ZYX was submitted";
}

TEST_F(SwipeTest, SelectedLettersAreHighlightedUntilRelease) {
  DragThrough({a(), b()});
  for (size_t slot = 0; slot < pan->indexes.size(); ++slot) {
    // A slot number is not a label number: labels stay in the order of the word, and indexes tells
    // which of them sits in a slot.
    const GameObject& letter = pan->letterTexts[static_cast<size_t>(pan->indexes[slot])]->gameObject();
    const bool selected = static_cast<int>(slot) == a() || static_cast<int>(slot) == b();
    EXPECT_EQ(WheelTemplates::IsLetterHighlighted(letter), selected) << "slot " << slot;
  }
  Release(SlotScreen(b()));
  for (const TextLabel* label : pan->letterTexts)
    EXPECT_FALSE(WheelTemplates::IsLetterHighlighted(label->gameObject()));
}

TEST_F(SwipeTest, DrawnLineIsTheSmoothedCornersOnItsOwnLayer) {
  EXPECT_EQ(drawer->lineRenderer->layerName, "MyLineRenderer");
  DragThrough({a(), b()});
  // The pointer has left B and reached no new slot, so it trails as the third corner.
  MoveTo(Between(c()));
  ASSERT_EQ(drawer->points->size(), 3u) << "two letters and the finger";
  EXPECT_EQ(drawer->lineRenderer->positions, LineDrawer::Smooth(*drawer->points));
  // Three corners plus the two added end controls make 5, with 8 samples for each.
  EXPECT_EQ(drawer->lineRenderer->positions.size(), 8u * 5u);
}

}  // namespace
}  // namespace Lumora::WheelTest
