/*
 * Checks how the dictionary lists are read and filtered, and how letter counts decide which words
 * a wheel can spell. The fixture writes small lists whose file suffix is their size, and its tests
 * load them with a largest size of 70 and lengths from 3 to 7. The letter counting is then tested
 * by itself, without files.
 */
#include "tools/levelgen/word_lists.h"

#include <fstream>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/letter_counts.h"

namespace Lumora::LevelGen {
namespace {

class WordListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Testing::TestTempDir("lumora_wordlists");
    // Nearly every entry tries one rule: a capital, apostrophes, an accent stored as two bytes,
    // and at, which is one letter too short. teapots has exactly the seven letters allowed and
    // ends in \r\n, so it is kept only if the \r is not counted.
    std::ofstream(dir_ / "english-words.10") << "tea\neat\nParis\ncan't\ndog's\ncaf\xc3\xa9\nat\nteapots\r\nbadword\n";
    std::ofstream(dir_ / "english-words.20") << "ate\neta\ntea\n";  // tea stays at size 10
    std::ofstream(dir_ / "american-words.35") << "seat\n";
    std::ofstream(dir_ / "english-words.80") << "tae\n";  // beyond the largest size asked for
    blocklist_.AddNeverAccepted("badword");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  Blocklist blocklist_;
};

TEST_F(WordListsTest, KeepsOnlyPlainLowerCaseWordsOfWheelLength) {
  std::string error;
  const auto words = WordLists::Load(dir_, 70, 3, 7, blocklist_, error);
  ASSERT_TRUE(words) << error;
  std::vector<std::string> texts;
  // The order is checked too: alphabetical across all files, with tea once although two lists have
  // it.
  for (const auto& word : words->Words()) texts.push_back(word.text);
  // No proper names, contractions, possessives, accents or short words; a blocked word is
  // kept with its tier so that the checker can count what a level refuses.
  EXPECT_EQ(texts, (std::vector<std::string>{"ate", "badword", "eat", "eta", "seat", "tea", "teapots"}));
  EXPECT_EQ(words->Find("badword")->tier, WordTier::NeverAccepted);
  EXPECT_EQ(words->Find("tea")->tier, WordTier::Accepted);
  // Looking up the lower-case form shows that Paris was dropped and not folded to paris.
  EXPECT_EQ(words->Find("paris"), nullptr);
}

TEST_F(WordListsTest, WordsRememberTheirSmallestListAndFormableRespectsLetterCounts) {
  std::string error;
  const auto words = WordLists::Load(dir_, 70, 3, 7, blocklist_, error);
  ASSERT_TRUE(words);
  std::vector<std::string> common;
  // The second argument is the largest list size allowed: at 10, ate and eta are left out because
  // they first appear in the list of size 20.
  for (const auto& word : words->Formable("tea", 10)) common.push_back(word.text + ":" + std::to_string(word.size));
  EXPECT_EQ(common, (std::vector<std::string>{"eat:10", "tea:10"}));
  EXPECT_EQ(words->Formable("tea", 70).size(), 4u);  // ate, eat, eta, tea
  EXPECT_EQ(words->Formable("set", 70).size(), 0u);  // seat needs an a
  // The four anagrams of tea and seat; the second t of state adds nothing.
  EXPECT_EQ(words->Formable("state", 70).size(), 5u);
  EXPECT_EQ(words->WordsOfLength(3, 20), (std::vector<std::string>{"ate", "eat", "eta", "tea"}));
}

TEST_F(WordListsTest, NoListsAtAllIsAnError) {
  std::string error;
  EXPECT_FALSE(WordLists::Load(dir_ / "nothing", 70, 3, 7, blocklist_, error));
  EXPECT_NE(error.find("nothing"), std::string::npos);
}

TEST(LetterCountsTest, SpellingUsesEachWheelLetterAtMostAsOftenAsItIsThere) {
  // The wheel holds e twice, t twice, and l and r once each. tree needs both e's and fits exactly.
  const LetterCounts wheel = CountLetters("letter");
  EXPECT_TRUE(CanSpell("tree", wheel));
  EXPECT_TRUE(CanSpell("TREE", wheel));
  EXPECT_FALSE(CanSpell("teeter", wheel));  // three e
  EXPECT_FALSE(CanSpell("tree's", wheel));
  EXPECT_FALSE(CanSpell("", wheel));
  EXPECT_EQ(SortedLetters("Stop"), SortedLetters("post"));
}

}  // namespace
}  // namespace Lumora::LevelGen
