/*
 * Plays whole levels through the wheel and the keyboard and checks what is found, saved and
 * unlocked on the way. An answer counts as soon as its input has been taken in, while flights,
 * cards and scene changes need further frames, so the waits matter as much as the input.
 * Singletons such as Pan and WordRegion are read again through instance after a change of screen,
 * since the new screen has its own.
 */
#include "game_screen_fixture.h"

#include "board/swipe/text_preview.h"
#include "engine/animator.h"
#include "engine/widgets.h"
#include "screens/game_economy.h"
#include "screens/win_dialog.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

TEST_F(GameScreenFixture, FinishingTheFirstLevelByDraggingAdvancesTheFrontier) {
  OpenLevel(0, 0, 0);
  const std::vector<std::string> answers = WordRegion::instance->answers;
  ASSERT_FALSE(answers.empty());
  for (size_t i = 0; i < answers.size(); ++i) {
    Drag(SlotsFor(answers[i]));
    // The row counts as found right after the drag, before the 30 frames left for the word to fly
    // in.
    EXPECT_EQ(FoundRows(), static_cast<int>(i + 1)) << "after " << answers[i];
    Frames(30);
  }
  EXPECT_TRUE(Controller()->IsComplete());
  Frames(90);  // the panel comes once the last row has flown in
  GameObject* next = engine.Find(WinDialog::kNextButtonName);
  ASSERT_NE(next, nullptr);
  // The unlocked level and the current position have both moved from 0 to 1 before Next is
  // clicked, so the button only leads on and is not what saves the win.
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
  EXPECT_EQ(GameState::currentLevel, 1);
  EXPECT_TRUE(Prefs::GetLevelProgress().empty());  // a finished level keeps no progress

  Click(*next);
  Frames(15);  // the card closes, then the next level opens
  Settle();
  ASSERT_NE(Pan::instance, nullptr);
  EXPECT_EQ(Pan::instance->level, 1);
  EXPECT_EQ(FoundRows(), 0);
}

TEST_F(GameScreenFixture, FinishingTheFirstLevelWithTheKeyboardAlone) {
  OpenLevel(0, 0, 0);
  for (const std::string& answer : WordRegion::instance->answers) {
    // Type ends with Enter, which submits the word. The same key stands for Next once the card is
    // up.
    Type(answer);
    Frames(30);
  }
  EXPECT_TRUE(Controller()->IsComplete());
  Frames(90);
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
  engine.input().Push(KeyDown{Key::Enter, 0});  // Next, without the mouse
  Frames(15);                                   // the card closes, then the next level opens
  Settle();
  ASSERT_NE(Pan::instance, nullptr);
  EXPECT_EQ(Pan::instance->level, 1);
}

TEST_F(GameScreenFixture, WrongWordTurnsThePreviewRedAndFindsNothing) {
  OpenLevel(0, 0, 0);
  const std::string wheel = Upper(Pan::instance->panWord);
  // SlotsFor takes the first unused slot for each letter, so this drag runs over slots 0 and 1,
  // even if both hold the same letter.
  std::string wrong = wheel.substr(0, 2);  // two letters is never an answer
  Drag(SlotsFor(wrong));
  EXPECT_EQ(FoundRows(), 0);
  EXPECT_EQ(TextPreview::instance->backgroundRT->GetComponent<Image>()->color, TextPreview::instance->wrongColor);
}

TEST_F(GameScreenFixture, ProgressOnTheFrontierLevelSurvivesLeavingAndComingBack) {
  OpenLevel(0, 0, 0);
  const std::string first = WordRegion::instance->answers.front();
  Drag(SlotsFor(first));
  Frames(30);
  SceneFlow::ShowHome(engine);
  Settle();
  OpenLevel(0, 0, 0);
  // The screen was torn down and built again, so this row can only come from the saved progress.
  EXPECT_EQ(FoundRows(), 1);
  EXPECT_TRUE(WordRegion::instance->lines.front()->isShown);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, LeavingRightAfterTheLastWordKeepsTheWin) {
  OpenLevel(0, 0, 0);
  for (const std::string& answer : WordRegion::instance->answers) Drag(SlotsFor(answer));
  ASSERT_TRUE(Controller()->IsComplete());
  // On a finished board the back key leads home instead of opening the pause menu. The 120 frames
  // also outlast the card's delay, so a late card would have had time to get in the way.
  engine.input().Push(KeyDown{Key::Escape, 0});  // before the card has shown
  Frames(120);
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
}
}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {
TEST_F(GameScreenFixture, ABonusWordFliesIntoTheBonusButtonAndARepeatIsToldApart) {
  OpenLevel(0, 0, 6);
  ASSERT_FALSE(WordRegion::instance->validWords.empty());
  const std::string bonus = WordRegion::instance->validWords.front();
  GameObject* button = engine.Find(GameEconomy::kBonusButtonName);
  GameObject* message = engine.Find(GameEconomy::kExistMessageName);
  ASSERT_NE(button, nullptr);
  // Find gives null for a hidden object, so the message has to be looked up again once it shows.
  EXPECT_EQ(message, nullptr);  // hidden until a word comes twice

  Drag(SlotsFor(bonus));
  EXPECT_EQ(FoundRows(), 0);
  EXPECT_EQ(Prefs::ExtraProgress(), 1);
  GameObject* word = engine.Find("FlyingWord");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetComponentInChildren<TextLabel>()->text, Upper(bonus));
  // Twenty frames are 0.33 seconds, just past the flight, and the word is still there to be
  // measured. After the next 30 it is gone, and the pointer must not be used any more.
  Frames(20);  // 0.3 s of flight
  EXPECT_LT(Vec3::Distance(word->WorldPosition(), button->WorldPosition()), 1e-3f);
  EXPECT_EQ(engine.Find("BonusCount")->GetComponent<TextLabel>()->text, "1/5");
  Frames(30);
  EXPECT_EQ(engine.Find("FlyingWord"), nullptr);  // faded and gone

  Drag(SlotsFor(bonus));
  // A repeat adds nothing to the progress and launches no word. It only brings up the message.
  EXPECT_EQ(Prefs::ExtraProgress(), 1);
  EXPECT_EQ(engine.Find("FlyingWord"), nullptr);
  message = engine.Find(GameEconomy::kExistMessageName);
  ASSERT_NE(message, nullptr);
  // 18 frames are 0.3 seconds, by which time the message must have faded in almost fully.
  Frames(18);
  EXPECT_GT(message->GetComponent<CanvasGroup>()->alpha, 0.9f);
}
}  // namespace
}  // namespace Lumora
