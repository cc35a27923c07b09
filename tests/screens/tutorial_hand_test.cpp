// The tutorial hand on the real game screen: shown once when the first how-to-play dialog
// closes, drawing through an answer's letters as a finger would, never submitting, and gone
// for good at the player's first press.
#include "game_screen_fixture.h"

#include "board/swipe/line_drawer.h"
#include "board/swipe/text_preview.h"
#include "board/tutorial/line_for_tutorial.h"
#include "board/tutorial/tutorial_hand.h"
#include "board/wheel/wheel_templates.h"
#include "engine/widgets.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/dialog_templates.h"

namespace Lumora {
namespace {

struct TutorialHandTest : GameScreenFixture {
  TutorialHandTest() { WritePref(PrefCatalog::TutorialShown, 0); }  // a new player
  void CloseHowtoPlay() {
    // A new player's first level brings it by itself; later it is opened from the pause menu.
    for (int i = 0; i < 120 && !DialogController::instance->IsDialogShowing(DialogType::HowtoPlay); ++i) Frames(1);
    if (!DialogController::instance->IsDialogShowing(DialogType::HowtoPlay))
      DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    Frames(30);
    GameObject* card = DialogController::instance->current->gameObject().FindChild(DialogLook::kCardName);
    Click(*card->FindChild(DialogTemplates::kGotItButton));
    Frames(30);  // the closing clip
  }
  GameObject* Hand() const { return Pan::instance->TutorialHandObject; }
  const std::vector<int>& Selected() const { return *LineDrawer::instance->currentIndexes; }
  std::string PreviewText() const { return TextPreview::instance->GetText(); }
  // Steps until the hand's selection is `count` long (or a round has passed).
  bool RunUntilSelected(size_t count) {
    for (int i = 0; i < 4 * 60; ++i) {
      if (Selected().size() == count) return true;
      Frames(1);
    }
    return false;
  }
};

TEST_F(TutorialHandTest, TheHandSpellsTheFirstAnswerLikeAFingerAndNeverSubmitsIt) {
  OpenLevel(0, 0, 0);
  CloseHowtoPlay();
  ASSERT_TRUE(Hand()->ActiveInHierarchy());
  const std::vector<int> word = SlotsFor("ate");
  std::vector<std::vector<int>> seen;
  bool lineDrawn = false, lettersLit = false;
  const auto* line = Hand()->GetComponent<LineRenderer>();
  for (int i = 0; i < 2 * 60 * static_cast<int>(TutorialHand::ROUND); ++i) {  // two whole rounds
    Frames(1);
    if (seen.empty() || seen.back() != Selected()) seen.push_back(Selected());
    lineDrawn = lineDrawn || line->positions.size() >= 2;
    if (Selected().size() == 3) {
      EXPECT_EQ(PreviewText(), "ATE");
      for (int slot : Selected())
        lettersLit =
            lettersLit ||
            WheelTemplates::IsLetterHighlighted(
                Pan::instance->letterTexts[static_cast<size_t>(Pan::instance->indexes[static_cast<size_t>(slot)])]
                    ->gameObject());
    }
  }
  // Touch-down selects the first letter, the drag adds the others, the lift clears it all.
  const std::vector<std::vector<int>> round = {{}, {word[0]}, {word[0], word[1]}, word, {}};
  ASSERT_GE(seen.size(), round.size());
  EXPECT_EQ(std::vector<std::vector<int>>(seen.begin(), seen.begin() + 5), round);
  EXPECT_TRUE(lineDrawn);
  EXPECT_TRUE(lettersLit);
  EXPECT_EQ(FoundRows(), 0) << "the demonstrated word is never submitted";
  EXPECT_TRUE(Hand()->ActiveInHierarchy()) << "it repeats until the player touches";
}

TEST_F(TutorialHandTest, ThePlayersFirstPressHidesTheHandForGoodAndStartsFromAnEmptySelection) {
  OpenLevel(0, 0, 0);
  CloseHowtoPlay();
  ASSERT_TRUE(RunUntilSelected(2));  // caught mid-demonstration
  const std::vector<int> word = SlotsFor("eat");
  engine.input().Push(PointerDown{SlotOnScreen(word[0]).x, SlotOnScreen(word[0]).y});
  Frames(1);
  EXPECT_FALSE(Hand()->ActiveInHierarchy());
  EXPECT_EQ(Selected(), std::vector<int>{word[0]}) << "the hand's letters are gone before the player's own";
  EXPECT_EQ(PreviewText(), "E");
  Play(RecordedDrag({SlotOnScreen(word[0]), SlotOnScreen(word[1]), SlotOnScreen(word[2])}, engine.nextFrame(), 4));
  Frames(10);
  EXPECT_EQ(FoundRows(), 1) << "the player's own word counts";
  Frames(60 * 10);
  EXPECT_FALSE(Hand()->ActiveInHierarchy()) << "the hand does not come back";
}

TEST_F(TutorialHandTest, ASecondCloseOfHowToPlayOnALaterVisitDoesNotShowTheHand) {
  OpenLevel(0, 0, 0);
  CloseHowtoPlay();
  ASSERT_TRUE(Hand()->ActiveInHierarchy());
  OpenLevel(0, 0, 0);  // a later visit of the first level
  ASSERT_NE(Hand(), nullptr);
  EXPECT_FALSE(Hand()->ActiveInHierarchy());
  CloseHowtoPlay();
  EXPECT_FALSE(Hand()->ActiveInHierarchy());
}

TEST_F(TutorialHandTest, TheHandWaitsWhileADialogIsUp) {
  OpenLevel(0, 0, 0);
  CloseHowtoPlay();
  DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Frames(60 * static_cast<int>(TutorialHand::ROUND));
  EXPECT_TRUE(Selected().empty()) << "no letters are picked behind a dialog";
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST_F(TutorialHandTest, TypingMidDemonstrationHidesTheHandAndSpellsFromScratch) {
  OpenLevel(0, 0, 0);
  CloseHowtoPlay();
  ASSERT_TRUE(RunUntilSelected(3));  // the hand holds every letter of "ate"
  Type("ate");
  EXPECT_FALSE(Hand()->ActiveInHierarchy());
  EXPECT_EQ(FoundRows(), 1) << "letters the hand held are still the player's to type";
}

}  // namespace
}  // namespace Lumora
