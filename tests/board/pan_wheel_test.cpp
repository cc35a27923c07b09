/*
 * Checks how the wheel places, arranges, stores and shuffles its letters. Three orders meet here:
 * letterTexts follows the level's word, indexes maps a slot to a letter of that word, and panWord
 * and the preview's word spell the letters slot by slot. Load uses a stored arrangement if it fits
 * the word and otherwise makes one seeded by the level number; Shuffle replaces and stores it. The
 * wheel takes its level position from the game state when it is made, so tests set that position
 * before building a wheel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "board/wheel/plugin_extension.h"
#include "engine/tween.h"
#include "storage/cutils_lists.h"
#include "wheel_fixture.h"

namespace Lumora::WheelTest {
namespace {

using BoardTest::FRAME;

// All letters differ, so a changed order of indexes is also a changed word.
const GameLevel kSixLetters{"ABCDEF", "bad|cab|fad|face|fade", ""};

class PanTest : public WheelFixture {
 protected:
  // A fresh wheel for the current position, as a new visit to the game screen builds.
  Pan* NewWheel() {
    // The coordinates are read as the component is made, so SetCurrent has to come before this
    // call.
    Pan* wheel = engine.CreateObject("Pan", canvas)->AddComponent<Pan>();
    wheel->centerPoint = centerPoint;
    wheel->textPreview = preview;
    return wheel;
  }
  // Repeats the expected start independently of the wheel: the plain order 0 to n - 1, shuffled
  // with the level number as seed.
  static std::vector<int> SeededArrangement(int n, int level) {
    std::vector<int> expected(static_cast<size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    PluginExtension::Shuffle(expected, level);
    return expected;
  }
  // Reads the raw stored text, so the key's format is pinned too. World 0, sub-world 0 and level 3
  // are kept under "pan_word_indexes_v2_0_0_3".
  std::string StoredText(int w, int s, int l) const {
    return store->GetString("pan_word_indexes_v2_" + std::to_string(w) + "_" + std::to_string(s) + "_" +
                            std::to_string(l));
  }
};

TEST_F(PanTest, SixSlotsGoCounterClockwiseFromTheTop) {
  LoadLevel(kSixLetters);
  // Slot k sits at 90 + 60k degrees; the last slot comes to 390, which is 30.
  const float expectedDegrees[] = {90, 150, 210, 270, 330, 30};
  ASSERT_EQ(pan->letterLocalPositions.size(), 6u);
  for (size_t k = 0; k < 6; ++k) {
    const Vec3 p = pan->letterLocalPositions[k];
    float degrees = std::atan2(p.y, p.x) * 180.f / Pan::PI;
    // atan2 gives angles from -180 to 180, so the slot at 210 degrees arrives as -150 and is
    // turned back by adding 360.
    if (degrees < 0) degrees += 360;
    EXPECT_NEAR(degrees, expectedDegrees[k], 1e-3) << "slot " << k;
    EXPECT_NEAR(p.Length(), Pan::RADIUS, 1e-3);
    // World positions go through the centre point: 100 local units are 1.3 world units.
    const Vec3 world = (*pan->letterPositions)[k];
    EXPECT_NEAR(Vec3::Distance(world, centerPoint->WorldPosition()), 1.3f, 1e-4);
    EXPECT_FLOAT_EQ(world.z, 90.f);
  }
  // Compares the pointers, not the contents: with a shared list, the swipe input sees new
  // positions without being told.
  EXPECT_EQ(drawer->letterPositions, pan->letterPositions) << "the swipe input holds the wheel's own list";
}

TEST_F(PanTest, LettersArePlacedOnTheNextFrameNotBefore) {
  // Calls Load directly to catch the moment before a frame has run, when the labels are still at
  // the origin.
  pan->Load(kSixLetters);
  for (const TextLabel* label : pan->letterTexts) EXPECT_EQ(label->gameObject().localPosition, Vec3{});
  engine.Step(FRAME);
  for (size_t k = 0; k < pan->indexes.size(); ++k)
    EXPECT_EQ(pan->letterTexts[static_cast<size_t>(pan->indexes[k])]->gameObject().localPosition,
              pan->letterLocalPositions[k]);
}

TEST_F(PanTest, EachSlotShowsTheLetterThePreviewReadsThere) {
  LoadLevel(kSixLetters);
  // Round 0 checks the loaded arrangement, and the next two check the wheel after a shuffle.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(preview->word.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
      const TextLabel* label = pan->letterTexts[static_cast<size_t>(pan->indexes[k])];
      EXPECT_EQ(label->gameObject().localPosition, pan->letterLocalPositions[k]);
      EXPECT_EQ(label->text, std::string(1, kSixLetters.word[static_cast<size_t>(pan->indexes[k])]));
      EXPECT_EQ(preview->word[k], label->text[0]);
      EXPECT_EQ(pan->panWord[k], label->text[0]);
      EXPECT_EQ(WheelTemplates::RichLabelOf(label->gameObject())->text, label->text);
    }
    pan->Shuffle();
    // The moving tween has to finish, since the next round compares positions exactly.
    StepSeconds(Pan::SHUFFLE_MOVE_SECONDS + 2 * FRAME);
  }
}

TEST_F(PanTest, LettersTakeTheConfiguredSizeAndATiltWithinRange) {
  ConfigController::Config.fontSizeInDiskMainScene = 51;
  LoadLevel({"ABCDEFG", "bad", ""});
  for (const TextLabel* label : pan->letterTexts) {
    EXPECT_FLOAT_EQ(label->fontSize, 51.f);
    // The tilt is a whole number of degrees from -10 to 9. Comparing with the rounded value rules
    // out fractions.
    EXPECT_GE(label->gameObject().localRotation, -10.f);
    EXPECT_LE(label->gameObject().localRotation, 9.f);
    EXPECT_EQ(label->gameObject().localRotation, std::round(label->gameObject().localRotation));
    EXPECT_EQ(label->gameObject().parent(), centerPoint);
  }
}

TEST_F(PanTest, ALetterTemplateWithoutALabelStillGivesEveryLetterItsSlot) {
  int made = 0;
  // Every other copy comes out broken: once with no label, once not at all.
  monoUtils->NewLetterObjectDrevak = [this, &made](GameObject* parent) -> GameObject* {
    // The counter cycles through three outcomes: an object with no label, no object at all, and a
    // proper letter. Six letters therefore cannot all come from the first attempt.
    switch (made++ % 3) {
      case 0:
        return engine.CreateObject("BrokenLetter", parent);
      case 1:
        return nullptr;
      default:
        return WheelTemplates::NewLetter(parent);
    }
  };
  LoadLevel(kSixLetters);
  ASSERT_EQ(pan->letterTexts.size(), 6u);
  // Order matters as well as number: a letter skipped after a broken copy would move the later
  // ones and break the link between indexes and labels.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(pan->letterTexts[i]->text, std::string(1, kSixLetters.word[i]));
  for (size_t k = 0; k < 6; ++k) {
    const TextLabel* label = pan->letterTexts[static_cast<size_t>(pan->indexes[k])];
    EXPECT_EQ(label->gameObject().localPosition, pan->letterLocalPositions[k]) << "slot " << k;
    EXPECT_EQ(label->text[0], preview->word[k]);
  }
  int broken = 0;
  // A destroyed copy may still be listed among the children, so it is not counted as left behind.
  for (const GameObject* child : centerPoint->children())
    broken += child->name == "BrokenLetter" && !child->IsDestroyed();
  EXPECT_EQ(broken, 0) << "no unlabelled copy is left on the wheel";
}

TEST_F(PanTest, LowerCaseAndPaddedWordsShowUpperCaseLetters) {
  LoadLevel({"  cat \n", "act|cat", ""});
  // The blanks and the line break are trimmed before counting; otherwise they would take slots of
  // their own.
  EXPECT_EQ(pan->numLetters, 3);
  std::string shown;
  for (const TextLabel* label : pan->letterTexts) shown += label->text;
  EXPECT_EQ(shown, "CAT");
  for (char c : preview->word) EXPECT_TRUE(c >= 'A' && c <= 'Z');
}

TEST_F(PanTest, FirstArrangementIsSeededByTheLevelNumberAndStored) {
  SetCurrent({0, 0, 3});
  Pan* first = NewWheel();
  first->Load(kSixLetters);
  EXPECT_EQ(first->indexes, SeededArrangement(6, 3));
  EXPECT_EQ(StoredText(0, 0, 3), CUtils::BuildStringFromCollection(first->indexes));

  // Nothing stored again: the same arrangement comes back.
  store->DeleteAll();
  Pan* again = NewWheel();
  again->Load(kSixLetters);
  EXPECT_EQ(again->indexes, first->indexes);

  // Another world and sub-world, same level number and letter count: same start.
  SetCurrent({2, 4, 3});
  Pan* elsewhere = NewWheel();
  elsewhere->Load({"UVWXYZ", "wxy", ""});
  // The seed is the level number alone, and the shuffle works on positions, so other letters in
  // another world still start in the same order.
  EXPECT_EQ(elsewhere->indexes, first->indexes);
  EXPECT_EQ(StoredText(2, 4, 3), StoredText(0, 0, 3));
}

TEST_F(PanTest, ShuffleAlwaysChangesTheArrangementAndAReloadKeepsIt) {
  LoadLevel(kSixLetters);
  std::vector<int> before = pan->indexes;
  // The shuffle is repeated because one lucky draw would prove little. Each new order must differ
  // from the one before it and be in the store at once.
  for (int i = 0; i < 25; ++i) {
    pan->Shuffle();
    EXPECT_NE(pan->indexes, before);
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 0, 0), pan->indexes);
    before = pan->indexes;
  }
  Pan* revisit = NewWheel();
  revisit->Load(kSixLetters);
  EXPECT_EQ(revisit->indexes, pan->indexes);
}

TEST_F(PanTest, ShuffleOfRepeatedLettersStillChangesTheWordShown) {
  LoadLevel({"AAB", "aba", ""});  // most reorders of A, A, B spell the same
  for (int i = 0; i < 25; ++i) {
    // Compares the word and not the indexes. Six orders of A, A, B give only three spellings, and
    // swapping the two As changes the indexes but nothing the player can see.
    const std::string before = pan->panWord;
    pan->Shuffle();
    EXPECT_NE(pan->panWord, before);
  }
}

TEST_F(PanTest, LoadingAgainReplacesTheLetters) {
  LoadLevel(kSixLetters);
  pan->Load({"ABC", "cab", ""});
  // The frames let the new letters be placed and the six old ones leave the centre point before
  // the children are counted.
  engine.Step(FRAME);
  engine.Step(FRAME);
  int letters = 0;
  for (GameObject* child : pan->centerPoint->children()) letters += WheelTemplates::RichLabelOf(*child) ? 1 : 0;
  EXPECT_EQ(letters, 3);
  EXPECT_EQ(pan->letterTexts.size(), 3u);
}

TEST_F(PanTest, ShuffleMovesLettersInAShortTweenAndClicks) {
  LoadLevel(kSixLetters);
  // Drops sounds played while loading, so that the click must come from the shuffle.
  sounds.clear();
  pan->Shuffle();
  EXPECT_EQ(sounds, std::vector<std::string>{"click"});
  engine.Step(FRAME);
  bool someLetterOnItsWay = false;
  for (size_t i = 0; i < pan->letterTexts.size(); ++i)
    someLetterOnItsWay |=
        pan->letterTexts[i]->gameObject().localPosition != pan->LetterTargetLocalPosition(static_cast<int>(i));
  EXPECT_TRUE(someLetterOnItsWay);
  StepSeconds(Pan::SHUFFLE_MOVE_SECONDS);
  engine.Step(FRAME);
  for (size_t i = 0; i < pan->letterTexts.size(); ++i)
    EXPECT_EQ(pan->letterTexts[i]->gameObject().localPosition, pan->LetterTargetLocalPosition(static_cast<int>(i)));
}

struct DamagedArrangementCase {
  const char* name;
  std::vector<int> stored;
};

// Each case stores a list that is not an exact reordering of 0 to 5: empty, too short, too long,
// with repeats, or with a number outside the range.
class DamagedArrangementTest : public PanTest, public ::testing::WithParamInterface<DamagedArrangementCase> {};

TEST_P(DamagedArrangementTest, LevelStartsFromAFreshSeededArrangement) {
  // Stored before the level is loaded, since Load is what reads and judges the arrangement.
  Prefs::SetPanWordIndexes(0, 0, 0, GetParam().stored);
  LoadLevel(kSixLetters);
  // The level is 0, so the fallback is the order seeded with 0. It must also overwrite the damaged
  // list in the store, or the next visit would meet it again.
  EXPECT_EQ(pan->indexes, SeededArrangement(6, 0));
  EXPECT_EQ(Prefs::GetPanWordIndexes(0, 0, 0), pan->indexes);
  EXPECT_EQ(pan->panWord.size(), 6u);
  // Every letter has a slot, so the reshuffle can always find another order.
  pan->Shuffle();
  EXPECT_NE(pan->indexes, SeededArrangement(6, 0));
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedArrangementTest,
                         ::testing::Values(DamagedArrangementCase{"Nothing", {}},
                                           DamagedArrangementCase{"FiveForSixLetters", {4, 3, 2, 1, 0}},
                                           DamagedArrangementCase{"SevenForSixLetters", {0, 1, 2, 3, 4, 5, 6}},
                                           DamagedArrangementCase{"RepeatedLetter", {0, 0, 1, 2, 3, 4}},
                                           DamagedArrangementCase{"AllTheSame", {2, 2, 2, 2, 2, 2}},
                                           DamagedArrangementCase{"LetterPastTheEnd", {0, 1, 2, 3, 4, 9}},
                                           DamagedArrangementCase{"NegativeLetter", {-1, 0, 1, 2, 3, 4}}),
                         [](const ::testing::TestParamInfo<DamagedArrangementCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(PanTest, StoredArrangementOfTheRightLengthIsUsed) {
  Prefs::SetPanWordIndexes(0, 0, 0, {5, 4, 3, 2, 1, 0});
  LoadLevel(kSixLetters);
  EXPECT_EQ(pan->indexes, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  // Slot 0 shows letter 5 of ABCDEF, which is F, and so on down to A.
  EXPECT_EQ(pan->panWord, "FEDCBA");
}

TEST_F(PanTest, OneLetterWheelHasNothingToShuffle) {
  // Looking for a different order of one letter would never end.
  LoadLevel({"A", "a", ""});
  // Both ways of reordering are tried, as each must stop when the only arrangement is the present
  // one.
  pan->GetShuffeWord();
  EXPECT_EQ(pan->indexes, std::vector<int>{0});
  pan->Shuffle();
  EXPECT_EQ(pan->indexes, std::vector<int>{0});
  EXPECT_EQ(preview->word, "A");
}

TEST_F(PanTest, LevelCoordinatesComeFromTheGameStateWhenTheWheelIsMade) {
  SetCurrent({1, 2, 7});
  Pan* wheel = NewWheel();
  EXPECT_EQ(wheel->world, 1);
  EXPECT_EQ(wheel->subWorld, 2);
  EXPECT_EQ(wheel->level, 7);
  // The coordinates must be known by now. If they were set only in the first frame, this
  // arrangement would be stored under another level.
  wheel->Load(kSixLetters);  // before the wheel's first frame
  EXPECT_EQ(Prefs::GetPanWordIndexes(1, 2, 7), wheel->indexes);
}

TEST_F(PanTest, TutorialHandShowsAndHides) {
  pan->TutorialHandObject = engine.CreateObject("Hand", canvas);
  pan->ShowTutorialHand(false);
  EXPECT_FALSE(pan->TutorialHandObject->activeSelf());
  pan->ShowTutorialHand(true);
  EXPECT_TRUE(pan->TutorialHandObject->activeSelf());
}

}  // namespace
}  // namespace Lumora::WheelTest
