/*
 * Checks the sentences that the SpokenText functions build from plain values: game events, the
 * board, dialogs and the balance. Each function returns its whole string, so the tests compare
 * directly, with no engine and no shared state. The cases lean on the places where the wording
 * changes: one against many, an empty list or string, and a change of zero.
 */
#include "ui/access/spoken_text.h"

#include <gtest/gtest.h>

namespace Lumora::SpokenText {
namespace {

TEST(SpokenText, LevelStartNamesThePlaceTheLettersAndTheWordsByLength) {
  // The lengths arrive unsorted and are read as counts in rising order: two 3s, then three 4s,
  // five words in all.
  EXPECT_EQ(LevelStart("Jakarta", 3, "TARS", {4, 3, 3, 4, 4}),
            "Jakarta, level 3. Letters: T, A, R, S. 5 words to find: 2 of 3 letters, 3 of 4 letters.");
  EXPECT_EQ(LevelStart("Lima", 1, "AB", {2}), "Lima, level 1. Letters: A, B. 1 word to find: 1 of 2 letters.");
  EXPECT_EQ(LevelStart("Lima", 2, "AB", {}), "Lima, level 2. Letters: A, B. Every word is found.");
}

TEST(SpokenText, LettersAreSpelledOneByOne) {
  EXPECT_EQ(LetterTaken('R', "TAR"), "R. T A R");
  EXPECT_EQ(LetterDropped('R', "TA"), "R dropped. T A");
  EXPECT_EQ(LetterDropped('T', ""), "T dropped. Nothing spelled");
}

TEST(SpokenText, EachOutcomeOfAWordHasItsSentence) {
  struct Case {
    WordOutcome outcome;
    int left;
    const char* said;
  };
  const Case cases[] = {
      {WordOutcome::Found, 3, "TAR found. 3 words left."},   {WordOutcome::Found, 1, "TAR found. 1 word left."},
      {WordOutcome::Found, 0, "TAR found. No words left."},  {WordOutcome::Bonus, 2, "TAR: a bonus word."},
      {WordOutcome::AlreadyFound, 2, "TAR: already found."}, {WordOutcome::NotAWord, 2, "T A R: not a word."},
  };
  for (const Case& c : cases) EXPECT_EQ(Word("TAR", c.outcome, c.left), c.said);
}

TEST(SpokenText, TheBoardReadsFoundWordsAndWhatHintsShowed) {
  // A space is a letter not shown. A row of spaces alone is read by its length; a partly shown row
  // also has its cells read in turn.
  EXPECT_EQ(Board({{"TAR", true}, {"    ", false}, {"A  S", false}}),
            "Row 1: TAR. Row 2: 4 letters. Row 3: 4 letters, A blank blank S. 2 words left.");
  EXPECT_EQ(Board({{"TAR", true}}), "Row 1: TAR. No words left.");
}

TEST(SpokenText, AHintSaysWhereItsLetterWent) {
  EXPECT_EQ(Hint(1, 4, 'A', "A   "), "Hint: letter 1 of a 4-letter word is A. A blank blank blank");
}

TEST(SpokenText, ADialogSaysTitleTextAndFocusedButtonLeavingOutWhatIsMissing) {
  EXPECT_EQ(Dialog("Settings", "", "Close"), "Settings. Close, button.");
  // A part that brings its own mark, as "Quit?" does, gets no full stop after it.
  EXPECT_EQ(Dialog("Quit?", "Your progress is kept", "Yes"), "Quit? Your progress is kept. Yes, button.");
  EXPECT_EQ(Dialog("", "Well done!", ""), "Well done!");
}

TEST(SpokenText, BalanceSaysTheChange) {
  EXPECT_EQ(Balance(125, 25), "Rubies: 125, 25 more.");
  EXPECT_EQ(Balance(100, -25), "Rubies: 100, 25 fewer.");
  EXPECT_EQ(Balance(50, 0), "Rubies: 50.");
}

}  // namespace
}  // namespace Lumora::SpokenText
