// Riddles made from the shipped definitions: the clue is the answer's meaning and never
// names it, the choices are distinct words of the answer's length, and a seed gives the
// same riddle again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include <unistd.h>

#include "content/riddle.h"
#include "content/word_definitions.h"
#include "engine/seeded_random.h"

namespace Lumora {
namespace {

const WordDefinitions& Shipped() {
  static const WordDefinitions definitions =
      WordDefinitions::Load(std::filesystem::path(std::getenv("LUMORA_CONTENT_DIR") ? std::getenv("LUMORA_CONTENT_DIR")
                                                                                    : LUMORA_SOURCE_CONTENT_DIR) /
                            WordDefinitions::kFileInContent);
  return definitions;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(Riddle, TheClueIsTheAnswersMeaningAndTheChoicesAreDistinctWordsOfItsLength) {
  ASSERT_GT(Shipped().Size(), 100u);
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SeededRandom random(seed);
    const auto riddle = Riddle::Make(Shipped(), random, 4);
    ASSERT_TRUE(riddle) << seed;
    ASSERT_EQ(riddle->choices.size(), 4u);
    const std::string answer = riddle->choices[static_cast<size_t>(riddle->answer)];
    EXPECT_EQ(std::set<std::string>(riddle->choices.begin(), riddle->choices.end()).size(), 4u);
    for (const std::string& choice : riddle->choices) {
      EXPECT_EQ(choice.size(), answer.size());
      EXPECT_TRUE(Shipped().Find(choice)) << choice << " is one of the game's words";
    }
    const auto definition = Shipped().Find(answer);
    ASSERT_TRUE(definition);
    const std::string sense = definition->senses.front();
    EXPECT_NE(riddle->clue.find(sense.substr(sense.find(": ") + 2)), std::string::npos);
    EXPECT_EQ(Lower(riddle->clue).find(Lower(answer)), std::string::npos) << "the clue never names the answer";
  }
}

TEST(Riddle, ASeedGivesTheSameRiddleAndTooFewWordsGiveNone) {
  SeededRandom first(7), second(7);
  const auto a = Riddle::Make(Shipped(), first, 4), b = Riddle::Make(Shipped(), second, 4);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->clue, b->clue);
  EXPECT_EQ(a->choices, b->choices);
  SeededRandom random(1);
  EXPECT_FALSE(Riddle::Make(WordDefinitions{}, random, 4));
}

// Of these, only DOG's and TEA's meanings are their own and keep quiet about the word:
// CAT's gloss names it, DOGS is a form of DOG, and OWN's gloss says "own".
TEST(Riddle, OnlyAWordWithItsOwnMeaningThatDoesNotNameItIsAsked) {
  const auto file = std::filesystem::temp_directory_path() / ("lumora_riddle_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << "cat\tnoun: a cat, as kept in houses\n"
                      << "dog\tnoun: a domesticated carnivore\n"
                      << "dogs\t@dog\n"
                      << "own\tverb: have as one's own\n"
                      << "tea\tnoun: a beverage made by steeping leaves\n";
  const WordDefinitions definitions = WordDefinitions::Load(file);
  std::filesystem::remove(file);
  std::set<std::string> asked;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeededRandom random(seed);
    const auto riddle = Riddle::Make(definitions, random, 2);
    if (riddle) asked.insert(riddle->choices[static_cast<size_t>(riddle->answer)]);
  }
  EXPECT_EQ(asked, (std::set<std::string>{"DOG", "TEA"}));
}

}  // namespace
}  // namespace Lumora
