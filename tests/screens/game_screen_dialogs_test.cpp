/*
 * Checks the pause menu, the win card and the how-to-play card over a live board: what opens them,
 * what their buttons and the back key lead to, and what the wheel and keyboard may do meanwhile.
 * Input goes through the engine's queue, and the frames stepped in between let cards open, close
 * or change the scene. Two tests also move the saved position on ahead of the board, to see which
 * level a bonus word is stored under.
 */
#include "game_screen_fixture.h"

#include "board/bonus/extra_word.h"
#include "board/swipe/text_preview.h"
#include "content/board_layout.h"
#include "engine/widgets.h"
#include "screens/win_dialog.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/dialog_templates.h"

namespace Lumora {
namespace {

// Looks for the part inside the dialog's card. Gives null if the card or the part is missing, so a
// caller that dereferences the result must know that the dialog has it.
GameObject* Part(Dialog* dialog, const char* name) {
  GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
  return card ? card->FindChild(name) : nullptr;
}

TEST_F(GameScreenFixture, TheBackKeyPausesAndASecondOneGoesBackToTheBoard) {
  OpenLevel(0, 0, 0);
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(1);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  // The menu already counts as showing after one frame. The wait gives it time to settle before
  // the drag and the second key.
  Frames(30);
  Drag(SlotsFor(WordRegion::instance->answers.front()));  // under the menu: the wheel takes nothing
  EXPECT_EQ(FoundRows(), 0);
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(30);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  Drag(SlotsFor(WordRegion::instance->answers.front()));
  EXPECT_EQ(FoundRows(), 1);
}

TEST_F(GameScreenFixture, ThePauseMenuLeadsHomeAndToTheCitysLevels) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case& c : {Case{DialogTemplates::kHomeButton, SceneFlow::kHomeScene},
                        Case{DialogTemplates::kMenuButton, SceneFlow::kLevelsScene}}) {
    // Each pass has left the game for another scene, so the level is opened again before the next
    // button is tried.
    OpenLevel(0, 0, 0);
    engine.input().Push(KeyDown{Key::Escape, 0});
    Frames(30);
    Click(*Part(DialogController::instance->current, c.button));
    Settle();
    EXPECT_EQ(engine.sceneName(), c.scene) << c.button;
  }
}

TEST_F(GameScreenFixture, TheWinCardComesAsADialogAndNothingIsSpelledWhileItWaits) {
  OpenLevel(0, 0, 6);
  const std::vector<std::string> answers = WordRegion::instance->answers;
  ASSERT_FALSE(WordRegion::instance->validWords.empty());
  const std::string bonus = WordRegion::instance->validWords.front();
  // The drags follow each other with no pause, so the level is complete while the card's delay is
  // still running.
  for (const std::string& answer : answers) Drag(SlotsFor(answer));
  ASSERT_TRUE(Controller()->IsComplete());
  ASSERT_EQ(GameState::currentLevel, 7) << "the position moved on at once";
  // In the moment before the card shows, a bonus word is dragged and another typed.
  Drag(SlotsFor(bonus));
  Type(bonus);
  // The position already says 7 while the board is still that of level 6, so a stray word could
  // land under either number. Both lists have to stay empty.
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 7).empty()) << "nothing counts for the next level";
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 6).empty()) << "nor for the finished one";

  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
  // The delay in frames, rounded down by the cast, and one more frame to pass it.
  Frames(static_cast<int>(GameScreenController::kPanelDelay * 60) + 1);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
  auto* win = dynamic_cast<WinDialog*>(DialogController::instance->current);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->title->text, WinDialog::kTitleText);
  // Levels are counted from 0 inside and from 1 on the card, so the finished level 6 reads as 7.
  // Taking the number from GameState, which has moved on to 7, would show 8. The two escaped bytes
  // are a middle dot in UTF-8.
  EXPECT_EQ(win->detail->text, "Jakarta  \xC2\xB7  Level 7 of 12");
}

TEST_F(GameScreenFixture, BonusWordsCountForTheLevelTheBoardWasLoadedWith) {
  OpenLevel(0, 0, 6);
  const std::string bonus = BoardLayoutMath::ToUpperAnswer(WordRegion::instance->validWords.front());
  GameState::currentLevel = 7;  // as after a win, before the screen goes
  ASSERT_NE(ExtraWord::instance, nullptr);
  // The word has to be stored under 6, the level the board was built from, although GameState now
  // says 7.
  ExtraWord::instance->ProcessWorld(bonus);
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 6), (std::vector<std::string>{bonus}));
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 7).empty());
}

TEST_F(GameScreenFixture, TheBackKeyOnTheWinCardGoesOnToTheNextLevel) {
  OpenLevel(0, 0, 0);
  for (const std::string& answer : WordRegion::instance->answers) Drag(SlotsFor(answer));
  Frames(90);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
  engine.input().Push(KeyDown{Key::Escape, 0});
  // The card closes first and only then does the scene change, so the wait is in two parts.
  Frames(15);
  Settle();
  ASSERT_NE(Pan::instance, nullptr);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kGameScene);
  EXPECT_EQ(Pan::instance->level, 1);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, ANewPlayerSeesHowToPlayOnceAndItsFirstCloseShowsTheWheelsTutorialHand) {
  // The fixture marks the tutorial as seen, and that has to be undone before the screen opens.
  WritePref(PrefCatalog::TutorialShown, 0);
  GameState::currentWorld = GameState::currentSubWorld = GameState::currentLevel = 0;
  // OpenLevel is not used because it also waits for the fade to end. Here stepping stops as soon
  // as the level is loaded, so that the card's delay can be timed from that point.
  SceneFlow::ShowGame(engine);
  while (!Controller() || !Controller()->LevelLoaded()) Frames(1);
  GameObject* hand = Pan::instance->TutorialHandObject;
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->activeSelf());
  // With a delay of half a second this is 30 - 3 = 27 frames and no card yet. Five more make 32,
  // and the card must be up.
  Frames(static_cast<int>(GameScreenController::kHowtoPlayDelay * 60) - 3);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing()) << "not before half a second";
  Frames(5);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::HowtoPlay));
  Frames(30);
  Click(*Part(DialogController::instance->current, DialogTemplates::kGotItButton));
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(ReadPref(PrefCatalog::TutorialShown), 1);
  Frames(30);

  // From the pause menu it can be read again; closing it then changes nothing else.
  hand->SetActive(false);
  DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Frames(30);
  Click(*Part(DialogController::instance->current, DialogTemplates::kGotItButton));
  EXPECT_FALSE(hand->activeSelf()) << "only the first time";

  // A second visit to the first level does not bring it again.
  Settle();
  SceneFlow::ShowHome(engine);
  Settle();
  OpenLevel(0, 0, 0);
  Frames(60);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing());
}
}  // namespace
}  // namespace Lumora
