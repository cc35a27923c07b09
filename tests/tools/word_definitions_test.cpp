#include "board/word_definitions.h"

#include <fstream>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/definitions_file.h"

namespace Lumora::LevelGen {
namespace {

class WordDefinitionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Testing::TestTempDir("lumora_definitions");
    std::ofstream(dir_ / "definitions.txt")
        << "# a comment\n"
        << "dog\tnoun: a domesticated carnivore|verb: go after with the intent to catch\n"
        << "dogs\t@dog\n"
        << "loop\t@loops\n"
        << "loops\t@loop\n"
        << "tea\tnoun: a beverage made by steeping leaves\r\n";
    definitions_ = WordDefinitions::Load(dir_ / "definitions.txt");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  WordDefinitions definitions_;
};

TEST_F(WordDefinitionsTest, AFoundWordShowsItsSensesAndAFormShowsItsLemmas) {
  EXPECT_EQ(DefinitionLines("DOG", definitions_),
            (std::vector<std::string>{"DOG", "noun: a domesticated carnivore", "verb: go after with the intent to catch"}));
  EXPECT_EQ(DefinitionLines("dogs", definitions_),
            (std::vector<std::string>{"DOGS (a form of DOG)", "noun: a domesticated carnivore",
                                      "verb: go after with the intent to catch"}));
  EXPECT_EQ(DefinitionLines("tea", definitions_),
            (std::vector<std::string>{"TEA", "noun: a beverage made by steeping leaves"}));
}

TEST_F(WordDefinitionsTest, AWordWithoutAnEntrySaysSo) {
  EXPECT_FALSE(definitions_.Find("the"));
  EXPECT_EQ(DefinitionLines("the", definitions_), std::vector<std::string>{"No definition for THE"});
  // A pointer to a pointer is a broken file, not an endless look-up.
  EXPECT_FALSE(definitions_.Find("loop"));
  // No file at all: every word says it has no definition.
  const WordDefinitions none = WordDefinitions::Load(dir_ / "missing.txt");
  EXPECT_EQ(none.Size(), 0u);
  EXPECT_EQ(DefinitionLines("dog", none), std::vector<std::string>{"No definition for DOG"});
}

TEST(ShippedDefinitionsTest, DefinesAFoundWordAndKeepsWordNetsLicenceBesideIt) {
  const WordDefinitions shipped = WordDefinitions::Load(Testing::ContentDir() / WordDefinitions::kFileInContent);
  ASSERT_GT(shipped.Size(), 0u);
  const auto own = shipped.Find("own");
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->senses.empty());
  EXPECT_TRUE(std::filesystem::exists(Testing::ContentDir() / "words" / "WORDNET_LICENSE.txt"));
}

TEST(DefinitionsFileTest, CompilesSensesFromWordNetWithFormsPointingAtTheirLemma) {
  std::string error;
  const auto wordnet = WordNet::Load(WordNet::kDefaultDir, error);
  if (!wordnet) GTEST_SKIP() << error;
  const std::string text = DefinitionsFileText(*wordnet, {"dogs", "newton", "the", "walked"});
  EXPECT_NE(text.find("\ndog\tnoun: a member of the genus Canis"), std::string::npos) << text;
  EXPECT_NE(text.find("\ndogs\t@dog\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nwalked\t@walk\n"), std::string::npos) << text;
  // The unit before the physicist: a name only when the word means nothing else.
  EXPECT_NE(text.find("\nnewton\tnoun: a unit of force"), std::string::npos) << text;
  EXPECT_EQ(text.find("\nthe\t"), std::string::npos) << text;
  EXPECT_EQ(text, DefinitionsFileText(*wordnet, {"the", "walked", "newton", "dogs"}));
  EXPECT_TRUE(wordnet->IsNameFirst("wright"));
  EXPECT_FALSE(wordnet->IsNameFirst("west"));
  EXPECT_FALSE(wordnet->IsNameFirst("what"));
}

}  // namespace
}  // namespace Lumora::LevelGen
