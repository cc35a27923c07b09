/*
 * Follows word meanings from their sources to the lines a player reads. The fixture tests parse a
 * small hand-written file and check the look-up and the lines made from it, and one test checks
 * that the shipped file is in place. The remaining tests compile definitions from WordNet and the
 * written list, which are loaded once and shared, and skip when WordNet is absent. Compiled()
 * writes the text to disk and loads it again, so a check through it covers the writer and the
 * reader together.
 */
#include "content/word_definitions.h"

#include <fstream>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "levels_test_support.h"
#include "tools/levelgen/definitions_file.h"

namespace Lumora::LevelGen {
namespace {

class WordDefinitionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Testing::TestTempDir("lumora_definitions");
    // Each entry is a word, a tab, and then either senses parted by | or an @ with the lemma that
    // holds them. loop and loops point at each other to give a chain without an end, and tea ends
    // in \r\n to show that the \r does not reach the sense. The stream is a temporary, closed at
    // the end of the statement, so the file is complete before Load reads it.
    std::ofstream(dir_ / "definitions.txt")
        << "# a comment\n"
        << "dog\tnoun: a domesticated carnivore|verb: go after with the intent to catch\n"
        << "dogs\t@dog\n"
        << "loop\t@loops\n"
        << "loops\t@loop\n"
        << "tea\tnoun: a beverage made by steeping leaves\r\n";
    definitions_ = WordDefinitions::Load(dir_ / "definitions.txt");
  }
  // gtest runs this even after a failed ASSERT in the test body, so the folder goes either way.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  WordDefinitions definitions_;
};

TEST_F(WordDefinitionsTest, AFoundWordShowsItsSensesAndAFormShowsItsLemmas) {
  // The look-up ignores case, and the first line is the word in capitals, followed by one line for
  // each sense.
  EXPECT_EQ(
      DefinitionLines("DOG", definitions_),
      (std::vector<std::string>{"DOG", "noun: a domesticated carnivore", "verb: go after with the intent to catch"}));
  // The entry for dogs holds only @dog, so the senses come from dog's entry and the heading names
  // both words.
  EXPECT_EQ(DefinitionLines("dogs", definitions_),
            (std::vector<std::string>{"DOGS (a form of DOG)", "noun: a domesticated carnivore",
                                      "verb: go after with the intent to catch"}));
  EXPECT_EQ(DefinitionLines("tea", definitions_),
            (std::vector<std::string>{"TEA", "noun: a beverage made by steeping leaves"}));
}

TEST_F(WordDefinitionsTest, AWordWithoutAnEntrySaysSo) {
  EXPECT_FALSE(definitions_.Find("the"));
  // A missing entry still gives one line, so a caller has something to show. With an entry there
  // are at least two, the heading and a sense.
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
  // Load reports no error for a missing file but gives an empty set, so the size is what shows
  // that the shipped file was found.
  ASSERT_GT(shipped.Size(), 0u);
  const auto own = shipped.Find("own");
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->senses.empty());
  EXPECT_TRUE(std::filesystem::exists(Testing::ContentDir() / "words" / "WORDNET_LICENSE.txt"));
}

// WordNet and the list written for the game, as `levels generate` reads them.
struct MeaningSources {
  // Empty when WordNet could not be loaded; error then holds the reason, which the tests show as
  // they skip.
  std::optional<WordNet> wordnet;
  WordDefinitions written;
  std::string error;
};

const MeaningSources& InstalledMeanings() {
  // A function-local static, so the sources are loaded at the first call and shared by every later
  // one. They are const, so no test can change them for the next.
  static const MeaningSources sources = [] {
    MeaningSources loaded;
    loaded.wordnet = WordNet::Load(WordNet::kDefaultDir, loaded.error);
    loaded.written = WordDefinitions::Load(WordSourcePaths{}.writtenDefinitions);
    return loaded;
  }();
  return sources;
}

// The compiled file for these words, read back as the game reads it.
WordDefinitions Compiled(const std::set<std::string>& words) {
  // The caller must have checked that wordnet holds a value, because it is dereferenced below
  // without a test.
  const MeaningSources& sources = InstalledMeanings();
  const auto file = Testing::TestTempDir("lumora_compiled") / "definitions.txt";
  // The temporary stream is flushed and closed when this statement ends; a named one would have to
  // be closed before the Load below could be sure of the full text.
  std::ofstream(file, std::ios::binary) << DefinitionsFileText(*sources.wordnet, sources.written, words);
  WordDefinitions definitions = WordDefinitions::Load(file);
  std::filesystem::remove_all(file.parent_path());
  return definitions;
}

TEST(DefinitionsFileTest, CompilesSensesFromWordNetWithFormsPointingAtTheirLemma) {
  const MeaningSources& sources = InstalledMeanings();
  if (!sources.wordnet) GTEST_SKIP() << sources.error;
  const std::string text = DefinitionsFileText(*sources.wordnet, sources.written, {"dogs", "newton", "walked"});
  // dog is not among the words asked for. It gets an entry because dogs points at it, and without
  // one the pointer would lead nowhere. The leading \n ties the match to the start of a line, so a
  // longer word ending in dog cannot satisfy it.
  EXPECT_NE(text.find("\ndog\tnoun: a member of the genus Canis"), std::string::npos) << text;
  EXPECT_NE(text.find("\ndogs\t@dog\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nwalked\t@walk\n"), std::string::npos) << text;
  // The unit before the physicist: a name only when the word means nothing else.
  EXPECT_NE(text.find("\nnewton\tnoun: a unit of force"), std::string::npos) << text;
  // The same words in another order must give the same text, which keeps the compiled file stable
  // from run to run.
  EXPECT_EQ(text, DefinitionsFileText(*sources.wordnet, sources.written, {"walked", "newton", "dogs"}));
  EXPECT_TRUE(sources.wordnet->IsNameFirst("wright"));
  EXPECT_FALSE(sources.wordnet->IsNameFirst("west"));
  EXPECT_FALSE(sources.wordnet->IsNameFirst("what"));
}

// Common inflected and little words, each shown through its own lemma in the first line
// of meaning; where WordNet has the lemma, a piece of that first sense.
TEST(DefinitionsFileTest, InflectedAndLittleWordsAreExplainedThroughTheirOwnLemma) {
  const MeaningSources& sources = InstalledMeanings();
  if (!sources.wordnet) GTEST_SKIP() << sources.error;
  struct Case {
    const char* word;
    const char* lemma;
    // May be empty, as for shots: find("") matches at 0 in any line, so only the lemma and the
    // presence of a meaning are then checked.
    const char* firstSense;  // a piece of the first line of meaning
  };
  // Several words could be traced to more than one lemma, and the table fixes which one wins:
  // leaves goes to leaf and not to the verb leave, saw to see and not to the tool, does to do and
  // not to doe. Little words such as his and the are their own lemma.
  const Case cases[] = {
      {"are", "be", "have the quality of being"},
      {"was", "be", "have the quality of being"},
      {"were", "be", "have the quality of being"},
      {"been", "be", "have the quality of being"},
      {"has", "have", "possess"},
      {"had", "have", "possess"},
      {"ate", "eat", "take in solid food"},
      {"sat", "sit", "be seated"},
      {"saw", "see", "perceive by sight"},
      {"seen", "see", "perceive by sight"},
      {"men", "man", "adult person who is male"},
      {"went", "go", "change location"},
      {"gone", "go", "change location"},
      {"did", "do", "carry out"},
      {"does", "do", "carry out"},
      {"said", "say", "express in words"},
      {"told", "tell", "express in words"},
      {"leaves", "leaf", "organ of photosynthesis"},
      {"eyes", "eye", "the organ of sight"},
      {"teeth", "tooth", "bonelike structures"},
      {"feet", "foot", "below the ankle"},
      {"shots", "shoot", ""},
      {"owners", "owner", "owns"},
      {"bees", "bee", "insect"},
      {"his", "his", "belonging to him"},
      {"its", "its", "belonging to it"},
      {"her", "her", "the woman, girl"},
      {"she", "she", "the woman, girl"},
      {"the", "the", "the one already known"},
      {"and", "and", "joins words"},
      {"him", "him", "the man, boy"},
      {"hers", "hers", "belonging to her"},
      {"how", "how", "in what way"},
      {"for", "for", "given to or used by"},
      {"else", "else", "other"},
      {"hey", "hey", "attention"},
      {"aye", "aye", "yes"},
      {"gotta", "gotta", "have got to"},
      {"heck", "heck", "annoyance"},
      {"us", "us", "the speaker"},
      {"can", "can", "be able to"},
      {"will", "will", "to come"},
  };
  // All the words are compiled into one file, so the entries are checked side by side, as in the
  // shipped file, and WordNet is compiled from just once here.
  std::set<std::string> words;
  for (const Case& c : cases) words.insert(c.word);
  const WordDefinitions definitions = Compiled(words);
  for (const Case& c : cases) {
    const auto definition = definitions.Find(c.word);
    ASSERT_TRUE(definition) << c.word << " has a meaning";
    EXPECT_EQ(definition->lemma, c.lemma) << c.word;
    const std::vector<std::string> lines = DefinitionLines(c.word, definitions);
    // lines[0] is the heading and lines[1] the first sense. A word without a definition gives a
    // single line, so this has to stop the test before lines[1] is read.
    ASSERT_GE(lines.size(), 2u) << c.word;
    EXPECT_NE(lines[1].find(c.firstSense), std::string::npos) << c.word << ": " << lines[1];
    // Names come only when a word means nothing else: no goddess for ATE, no Saturday for SAT.
    for (const std::string& line : lines) EXPECT_EQ(line.find("goddess"), std::string::npos) << c.word;
  }
}

}  // namespace
}  // namespace Lumora::LevelGen
