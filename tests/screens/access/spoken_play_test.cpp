// What the game says while a level is played: its start, each letter, each word's outcome, a
// hint, the board on request, a dialog and the balance, heard through a recording voice.
#include <gtest/gtest.h>

#include <string>

#include "../game_screen_fixture.h"
#include "rewards/currency/currency_controller.h"
#include "screens/game_economy.h"
#include "support/recording_speech.h"
#include "ui/access/narrator.h"

namespace Lumora {
namespace {

// Each test drives a level with pushed key events and compares the sentences that reach the
// recorder. The constructor puts the recorder into the context and forces narration on; the
// destructor ends the forcing, which belongs to no fixture object and would otherwise carry over
// into the next test. Key and Letters run one frame per press, so a press is handled before the
// next one or before a check. Checks read either the newest sentence or the whole record from a
// given index.
struct SpokenPlayTest : GameScreenFixture {
  RecordingSpeech speech;
  SpokenPlayTest() {
    context.speech = &speech;
    Narrator::SetForcedOn(true);
  }
  ~SpokenPlayTest() override { Narrator::SetForcedOn(false); }

  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void Letters(const std::string& letters) {
    for (char c : letters) {
      engine.input().Push(KeyDown{Key::Other, c});
      Frames(1);
    }
  }
  std::string Heard(size_t from) const { return speech.Since(from); }
};

TEST_F(SpokenPlayTest, ALevelSaysWhereItIsItsLettersAndTheWordsToFind) {
  OpenLevel(0, 0, 0);  // ATE: ate, eat, tea
  std::string letters;
  // The order is read from the pan, so the test holds however the letters are laid out: a pan word
  // "tea" gives "T, E, A".
  for (char c : Pan::instance->panWord) letters += std::string(letters.empty() ? "" : ", ") + Upper(std::string(1, c));
  EXPECT_NE(Heard(0).find("Jakarta, level 1. Letters: " + letters + ". 3 words to find: 3 of 3 letters.\n"),
            std::string::npos)
      << Heard(0);
}

TEST_F(SpokenPlayTest, EachLetterTakenOrDroppedIsSaidAtOnce) {
  OpenLevel(0, 0, 0);
  // The level's opening sentence is already recorded; starting from this index keeps it out of the
  // comparison.
  const size_t from = speech.said.size();
  Letters("at");
  Key(Key::Backspace);
  EXPECT_EQ(Heard(from), "A. A\nT. A T\nT dropped. A\n");
  for (size_t i = from; i < speech.said.size(); ++i) EXPECT_TRUE(speech.said[i].interrupt) << speech.said[i].text;
}

TEST_F(SpokenPlayTest, EveryOutcomeOfAWordIsSaid) {
  OpenLevel(0, 0, 0);
  struct Case {
    const char* typed;
    const char* said;
  };
  // The order matters, as the cases share one board: the second "ate" and the second "eta" count
  // as repeats only because the row before them was played.
  const Case cases[] = {
      {"tae", "T A E: not a word."}, {"ate", "ATE found. 2 words left."}, {"ate", "ATE: already found."},
      {"eta", "ETA: a bonus word."}, {"eta", "ETA: already found."},
  };
  for (const Case& c : cases) {
    Letters(c.typed);
    Key(Key::Enter);
    EXPECT_EQ(speech.Last(), c.said) << c.typed;
    Frames(60);
  }
}

TEST_F(SpokenPlayTest, AHintSaysItsLetterAndTheKeyReadsTheBoard) {
  OpenLevel(0, 0, 0);
  Letters("tea");
  Key(Key::Enter);
  Frames(60);
  WordRegion::instance->HintClick();
  const LineWord* hinted = WordRegion::instance->lines.front();
  // The expected text below describes the first row with one letter showing, so the test stops if
  // "tea" filled that row.
  ASSERT_FALSE(hinted->isShown);
  const char first = hinted->answer[0];
  EXPECT_EQ(speech.Last(),
            std::string("Hint: letter 1 of a 3-letter word is ") + first + ". " + first + " blank blank");
  Frames(60);
  Key(Key::F2);
  std::string board;
  int row = 1;
  for (const LineWord* line : WordRegion::instance->lines) {
    board += "Row " + std::to_string(row++) + ": ";
    if (line->isShown) board += line->answer + ". ";
    else board += line == hinted ? std::string("3 letters, ") + first + " blank blank. " : "3 letters. ";
  }
  // The count stays at two because a hint reveals a letter without finding a word.
  EXPECT_EQ(speech.Last(), board + "2 words left.");
}

TEST_F(SpokenPlayTest, TheLastWordSaysTheLevelIsCompleteAndTheWinCardIsRead) {
  OpenLevel(0, 0, 0);
  for (const char* word : {"ate", "eat", "tea"}) {
    Letters(word);
    Key(Key::Enter);
    Frames(30);
  }
  const std::string heard = Heard(0);
  EXPECT_NE(heard.find("TEA found. No words left.\nLevel complete.\n"), std::string::npos) << heard;
  // The card is described some time after the last word, so the record is read afresh below; the
  // copy above ends too early.
  Frames(300);
  EXPECT_NE(Heard(0).find("Buttons: "), std::string::npos) << "the win card is a dialog: " << Heard(0);
}

TEST_F(SpokenPlayTest, ThePauseMenuSaysItsTitleAndButtons) {
  OpenLevel(0, 0, 0);
  Key(Key::Escape);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix check.
  EXPECT_EQ(speech.Last().rfind("Paused. ", 0), 0u) << speech.Last();
  EXPECT_NE(speech.Last().find("Buttons: Close, CONTINUE, HOW TO PLAY, LEVELS, HOME, Sound, on."), std::string::npos)
      << speech.Last();
}

TEST_F(SpokenPlayTest, TheBalanceSaysHowItChanged) {
  OpenLevel(0, 0, 0);
  const int before = CurrencyController::GetBalance();
  CurrencyController::CreditBalance(25);
  // No frame runs in between, so the sentence must be spoken within the credit call itself.
  EXPECT_EQ(speech.Last(), "Rubies: " + std::to_string(before + 25) + ", 25 more.");
  ASSERT_TRUE(CurrencyController::DebitBalance(5));
  EXPECT_EQ(speech.Last(), "Rubies: " + std::to_string(before + 20) + ", 5 fewer.");
}

TEST_F(SpokenPlayTest, NothingIsSaidWhileSpeechIsOff) {
  Narrator::SetForcedOn(false);
  OpenLevel(0, 0, 0);
  Letters("ate");
  Key(Key::Enter);
  EXPECT_TRUE(speech.said.empty()) << Heard(0);
}

}  // namespace
}  // namespace Lumora
