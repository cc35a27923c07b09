// Judging spelled words: new answers, answers found before, bonus words, wrong words,
// and when the praise banner shows.
#include <algorithm>

#include "board/bonus/extra_word.h"
#include "board_fixture.h"
#include "engine/tween.h"

namespace Lumora::BoardTest {
namespace {

// Adds sound lookup and praise-banner counting to the board fixture. Words go in through Spell,
// and the tests read the outcome from the rows, the preview colour, the stored progress and the
// controller's completion count.
class CheckAnswerTest : public BoardFixture {
 protected:
  bool Played(const std::string& clip) const { return std::count(sounds.begin(), sounds.end(), clip) > 0; }

  // Counts how many times the praise banner starts showing.
  void CountCompliments() {
    // The existing handler is kept and called at the end, so counting does not replace what drives
    // the banner.
    auto inner = compliment->anim->onAnimate;
    compliment->anim->onAnimate = [this, inner, last = std::string()](const std::string& state, float t) mutable {
      // The handler gets the state again on later animation steps, so only a change to a state
      // other than Idle counts. Because last starts empty, a banner already running when the
      // counter is installed would be counted too.
      if (state != last && state != "Idle") ++complimentsShown;
      last = state;
      if (inner) inner(state, t);
    };
  }
  bool ComplimentShowing() const { return !compliment->IsAvailable2Show(); }
  void WaitForComplimentToEnd() {
    // The limit of 600 frames turns a banner that never ends into a failure instead of a hang. The
    // ASSERT leaves only this helper; the calling test carries on.
    for (int i = 0; i < 600 && ComplimentShowing(); ++i) engine.Step(FRAME);
    ASSERT_FALSE(ComplimentShowing());
  }

  int complimentsShown = 0;
};

TEST_F(CheckAnswerTest, NewAnswerFillsItsRowColoursTheAnswerAndPlaysMatch) {
  // The board sorts answers by length, then alphabetically: ATE, EAT, TEA, SEAT. EAT is therefore
  // row 1 although it is also second in the input, and the only 4-character progress entry comes
  // last.
  Load("tea|eat|ate|seat");
  Spell("EAT");
  EXPECT_EQ(PreviewColor(), ANSWER_COLOR);
  EXPECT_TRUE(Row(1)->isShown);
  for (const Cell* cell : Row(1)->cells) EXPECT_TRUE(cell->isShown);
  EXPECT_FALSE(Row(0)->isShown);
  EXPECT_TRUE(Played("match"));
  EXPECT_EQ(StoredProgress(), (std::vector<std::string>{"000", "111", "000", "0000"}));
  EXPECT_EQ(controller->completions, 0);
  // The row counts as found at once, but its letters are read from the board only after their
  // animation has had time to finish.
  StepSeconds(1.f);
  EXPECT_EQ(Shown(Row(1)), "EAT");
}

TEST_F(CheckAnswerTest, AnswerSpelledAgainColoursExistAndRestartsTheBanner) {
  Load("tea|eat|ate|seat");
  Animator* bannerAnimator = banner->GetComponent<Animator>();
  Spell("EAT");
  StepSeconds(0.5f);
  // Drops the match sound of the first spelling, so the check below concerns the repeats alone.
  sounds.clear();
  const auto before = StoredProgress();

  Spell("EAT");
  EXPECT_EQ(PreviewColor(), EXIST_COLOR);
  EXPECT_EQ(bannerAnimator->CurrentState(), "WordAlreadyFound");
  // The row that holds the word flashes (its letters pop one after another); the others stay.
  EXPECT_TRUE(Row(1)->cells.front()->IsAnimating());
  EXPECT_FALSE(Row(0)->cells.front()->IsAnimating());
  // The pop runs along the row: the first letter moves at once, and the last has joined in by 0.1
  // s.
  StepSeconds(0.1f);
  EXPECT_TRUE(Row(1)->cells.back()->IsAnimating());
  StepSeconds(0.4f);
  const float halfway = bannerAnimator->StateTime();
  EXPECT_GT(halfway, 0.4f);

  // Spelled yet again while the banner is still up: it starts over from its beginning.
  Spell("EAT");
  EXPECT_EQ(bannerAnimator->CurrentState(), "WordAlreadyFound");
  EXPECT_FLOAT_EQ(bannerAnimator->StateTime(), 0.f);
  EXPECT_FALSE(Played("match"));
  EXPECT_EQ(StoredProgress(), before);
  StepSeconds(2.f);
  EXPECT_EQ(bannerAnimator->CurrentState(), "Idle");
}

TEST_F(CheckAnswerTest, BonusWordLeavesTheColourAndIsCollectedOncePerLevel) {
  Load("tea|eat|ate|seat", "sea|set");
  Spell("SEA");
  EXPECT_EQ(PreviewColor(), DEFAULT_COLOR);
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), (std::vector<std::string>{"SEA"}));
  EXPECT_TRUE(Played("bonus"));
  EXPECT_FALSE(Played("match"));
  for (const LineWord* row : board->lines) EXPECT_FALSE(row->isShown);

  // The repeat still keeps the default colour, but neither the level's list nor the two running
  // totals may grow.
  Spell("SEA");
  EXPECT_EQ(PreviewColor(), DEFAULT_COLOR);
  EXPECT_EQ(Prefs::GetExtraWords(0, 0, 0), (std::vector<std::string>{"SEA"}));
  EXPECT_EQ(Prefs::ExtraProgress(), 1);
  EXPECT_EQ(Prefs::TotalExtraAdded(), 1);
}

// One wrong spelling together with the level's bonus list; name becomes the suffix of the
// generated test.
struct WrongCase {
  const char* name;
  const char* validWords;
  const char* word;
};

class WrongWordTest : public CheckAnswerTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongWordTest, ColoursWrongAndChangesNothingElse) {
  Load("tea|eat|ate|seat", GetParam().validWords);
  Spell(GetParam().word);
  EXPECT_EQ(PreviewColor(), WRONG_COLOR);
  for (const LineWord* row : board->lines) EXPECT_FALSE(row->isShown);
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 0).empty());
  // Silence and empty storage show that a wrong word neither plays a clip nor triggers a save.
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(StoredProgress().empty());
}

// The last case spells SEAT with a trailing space, so it differs from the answer by one character
// and the exact comparison rejects it. An empty word is judged wrong as well.
INSTANTIATE_TEST_SUITE_P(
    Words, WrongWordTest,
    ::testing::Values(WrongCase{"NotAWord", "sea", "XYZ"}, WrongCase{"EmptyTap", "sea", ""},
                      // Answers are compared exactly; the swipe always spells upper case.
                      WrongCase{"LowerCaseAnswer", "sea", "eat"},
                      // Bonus words are looked up in lower case, so an upper-case entry never matches.
                      WrongCase{"UpperCaseBonusEntry", "SEA", "SEA"}, WrongCase{"PartOfAnAnswer", "sea", "SEAT "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CheckAnswerTest, EveryJudgementFadesThePreviewOut) {
  Load("tea|eat|ate|seat", "sea");
  // The four words take the four verdicts in turn: new answer, already found, bonus and wrong. The
  // wait of 0.45 s is just longer than the 0.4 s fade.
  for (const char* word : {"EAT", "EAT", "SEA", "XYZ"}) {
    Spell(word);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(preview->content->GetComponent<CanvasGroup>()->alpha, 0.f) << word;
  }
}

TEST_F(CheckAnswerTest, DuplicatedAnswerFillsTheFirstRowThenIsAlreadyFound) {
  // Sorted, the board is CAT, CAT, DOG, so the duplicates sit in rows 0 and 1.
  Load("cat|dog|cat");
  ASSERT_EQ(Row(0)->answer, "CAT");
  ASSERT_EQ(Row(1)->answer, "CAT");
  Spell("CAT");
  EXPECT_TRUE(Row(0)->isShown);
  EXPECT_FALSE(Row(1)->isShown);
  Spell("CAT");
  EXPECT_EQ(PreviewColor(), EXIST_COLOR);
  EXPECT_FALSE(Row(1)->isShown);

  // Only revealed letters can fill the second one: here the stored progress gains them.
  Prefs::SetLevelProgress({"111", "111", "000"});
  engine.input().Push(AppPaused{});
  engine.Step(FRAME);
  engine.input().Push(AppResumed{});
  // Stored letters are applied half a second after resuming, so 0.6 s is enough to see them. DOG
  // is still hidden, hence no completion.
  StepSeconds(0.6f);
  EXPECT_TRUE(Row(1)->isShown);
  EXPECT_EQ(Shown(Row(1)), "CAT");
  EXPECT_EQ(controller->completions, 0);
}

TEST_F(CheckAnswerTest, LongestAnswerEarnsAComplimentWhileRowsRemain) {
  Load("tea|eat|ate|seat");
  CountCompliments();
  Spell("TEA");
  EXPECT_FALSE(ComplimentShowing());
  Spell("SEAT");
  EXPECT_TRUE(ComplimentShowing());
  EXPECT_EQ(controller->completions, 0);
}

// With equal lengths the alphabetical order decides which answer is last on the board, and that
// one earns the praise.
TEST_F(CheckAnswerTest, LastOfTwoEqualLongestAnswersIsTheOneThatEarnsIt) {
  Load("seat|east|tea");  // board order TEA, EAST, SEAT
  Spell("EAST");
  EXPECT_FALSE(ComplimentShowing());
  Spell("SEAT");
  EXPECT_TRUE(ComplimentShowing());
}

// A level's answers and the order to spell them in, with the number of praise banners expected
// after the longest word's own banner has ended.
struct CompletionCase {
  const char* name;
  const char* answers;
  std::vector<std::string> longestFirst;  // the longest answer, then the others
  int expectedAtCompletion;
};

class CompletionComplimentTest : public CheckAnswerTest, public ::testing::WithParamInterface<CompletionCase> {};

// The limit is strict: finishing five rows shows nothing extra, while finishing six shows one
// banner.
TEST_P(CompletionComplimentTest, OnlyLevelsOfMoreThanFiveRowsEarnOneAtCompletion) {
  Load(GetParam().answers);
  const auto& words = GetParam().longestFirst;
  Spell(words.front());  // the longest one shows its own compliment; let it finish
  // Must come before CountCompliments, or the longest word's banner would be counted as the one
  // for completion.
  WaitForComplimentToEnd();
  CountCompliments();
  for (size_t i = 1; i < words.size(); ++i) Spell(words[i]);
  EXPECT_EQ(controller->completions, 1);
  StepSeconds(3.f);
  EXPECT_EQ(complimentsShown, GetParam().expectedAtCompletion);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CompletionComplimentTest,
    ::testing::Values(CompletionCase{"FiveRows", "ate|eat|tea|sea|seat", {"SEAT", "ATE", "EAT", "TEA", "SEA"}, 0},
                      CompletionCase{
                          "SixRows", "ate|eat|tea|sea|set|seat", {"SEAT", "ATE", "EAT", "TEA", "SEA", "SET"}, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CheckAnswerTest, FinishingWithTheLongestAnswerShowsOneCompliment) {
  // Six rows, so SEAT earns praise twice over, as the longest answer and as the completing word,
  // yet only one banner may start.
  Load("ate|eat|tea|sea|set|seat");
  CountCompliments();
  for (const char* word : {"ATE", "EAT", "TEA", "SEA", "SET"}) Spell(word);
  EXPECT_EQ(complimentsShown, 0);
  // The counter rises only when the animator calls its handler, so some time must pass before a
  // zero means anything.
  StepSeconds(0.1f);
  EXPECT_EQ(complimentsShown, 0);
  Spell("SEAT");
  EXPECT_EQ(controller->completions, 1);
  StepSeconds(3.f);
  EXPECT_EQ(complimentsShown, 1);
}

TEST_F(CheckAnswerTest, FinishingWordRunsItsStepsInOrder) {
  Load("tea|eat|seat");  // SEAT is the last row
  Spell("TEA");
  Spell("EAT");
  // Lets the fade started by EAT run out; otherwise fading() would already be true inside the
  // callbacks.
  StepSeconds(1.f);
  const auto fading = [this] { return Tweens::IsTweening(preview->gameObject()); };
  std::vector<std::string> steps;
  // These checks run inside Spell, at the moment of the signal, and so capture states that are
  // gone once Spell returns.
  controller->onComplete = [&] {
    steps.push_back("complete");
    EXPECT_EQ(PreviewColor(), ANSWER_COLOR);        // coloured first
    EXPECT_TRUE(Row(2)->isShown);                   // the row is found before the check
    EXPECT_FALSE(store->HasKey("level_progress"));  // cleared before the signal
    EXPECT_FALSE(ComplimentShowing());              // the last row's praise comes after
    EXPECT_FALSE(fading());
  };
  audio.onPlay = [&](const std::string& clip) {
    steps.push_back(clip);
    EXPECT_TRUE(ComplimentShowing());
    EXPECT_FALSE(fading());  // the fade-out is the very last step
  };
  Spell("SEAT");
  // Completion is signalled before the match clip plays, and the fade has started by the time
  // Spell returns.
  EXPECT_EQ(steps, (std::vector<std::string>{"complete", "match"}));
  EXPECT_TRUE(fading());
}

TEST_F(CheckAnswerTest, CompletionClearsTheStoredProgressAndSignalsTheController) {
  Load("tea|eat");
  Spell("EAT");
  // Shows that there was progress to clear; without it the final check could pass on a store that
  // was never written.
  EXPECT_TRUE(store->HasKey("level_progress"));
  Spell("TEA");
  EXPECT_EQ(controller->completions, 1);
  EXPECT_FALSE(store->HasKey("level_progress"));
}

}  // namespace
}  // namespace Lumora::BoardTest
