#include "tools/levelgen/blocklist.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tools/levelgen/inflections.h"

namespace Lumora::LevelGen {
namespace {

bool HasForm(const std::string& base, const std::string& form) {
  const std::vector<std::string> forms = Inflections(base);
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

TEST(InflectionsTest, RegularFormsFollowEnglishSpelling) {
  struct Case {
    const char* base;
    std::vector<const char*> forms;
  };
  const Case cases[] = {
      {"fox", {"foxes", "foxed", "foxing", "foxer"}},
      {"stop", {"stops", "stopped", "stopping", "stopper", "stoppers"}},  // doubled consonant
      {"visit", {"visited", "visiting", "visits"}},                       // two syllables: not doubled
      {"try", {"tries", "tried", "trying", "trier", "triest"}},           // -y -> -ies, -ied
      {"play", {"plays", "played", "player", "players"}},                 // vowel before y
      {"rape", {"rapes", "raped", "raping", "raper"}},                    // silent e
      {"see", {"sees", "seeing"}},                                        // e kept before -ing
      {"wash", {"washes", "washed", "washing", "washer", "washings"}},
      {"hero", {"heroes", "heros"}},
  };
  for (const Case& c : cases) {
    for (const char* form : c.forms) EXPECT_TRUE(HasForm(c.base, form)) << c.base << " -> " << form;
  }
  EXPECT_FALSE(HasForm("stop", "stoped"));
  EXPECT_FALSE(HasForm("jap", "japes"));  // -es only after s, x, z, ch, sh and o
  EXPECT_FALSE(HasForm("rap", "raped"));  // one syllable: "rapped"
}

TEST(InflectionsTest, PossibleBasesUndoEachSpellingChange) {
  const auto bases = [](const char* word) { return PossibleBases(word, 3); };
  const auto has = [&](const char* word, const std::string& base) {
    const auto found = bases(word);
    return std::find(found.begin(), found.end(), base) != found.end();
  };
  EXPECT_EQ(bases("stopped").front(), "stopped");
  EXPECT_TRUE(has("stopped", "stop"));
  EXPECT_TRUE(has("raped", "rape"));
  EXPECT_FALSE(has("raped", "rap"));
  EXPECT_TRUE(has("tries", "try"));
  EXPECT_TRUE(has("fuckers", "fuck"));
  EXPECT_TRUE(has("arsing", "arse"));
  EXPECT_FALSE(has("hoes", "ho"));  // bases shorter than asked for are not looked at
}

// A word blocked in a tier takes every inflection of it along, listed or not.
TEST(BlocklistTest, ATierHoldsEveryInflectionOfItsWords) {
  struct Case {
    const char* base;
    std::vector<const char*> forms;
  };
  const Case cases[] = {
      {"bash", {"bashes", "bashed", "bashing", "basher", "bashers"}},
      {"stab", {"stabs", "stabbed", "stabbing", "stabber"}},
      {"bully", {"bullies", "bullied", "bullier", "bullying"}},
      {"gore", {"gores", "gored", "goring", "gorer"}},
      {"fuck", {"fucks", "fucked", "fucking", "fucker", "fuckers"}},
  };
  for (const Case& c : cases) {
    Blocklist never, mild;
    never.AddNeverAccepted(c.base);
    mild.AddNeverAnswer(c.base);
    EXPECT_EQ(never.TierOf(c.base), WordTier::NeverAccepted) << c.base;
    for (const char* form : c.forms) {
      EXPECT_EQ(never.TierOf(form), WordTier::NeverAccepted) << form;
      EXPECT_EQ(mild.TierOf(form), WordTier::NeverAnswer) << form;
      EXPECT_TRUE(mild.IsNeverAnswer(form)) << form;
      EXPECT_FALSE(mild.IsNeverAccepted(form)) << form;
    }
  }
}

TEST(BlocklistTest, TheStricterTierWinsAndExactEntriesKeepOnlyTheirSpelling) {
  Blocklist list;
  list.AddNeverAnswer("sex");
  list.AddNeverAccepted("sexed");
  list.AddNeverAnswerExact("dos");
  EXPECT_EQ(list.TierOf("sexes"), WordTier::NeverAnswer);
  EXPECT_EQ(list.TierOf("SEXED"), WordTier::NeverAccepted);
  EXPECT_EQ(list.TierOf("dos"), WordTier::NeverAnswer);
  EXPECT_EQ(list.TierOf("doses"), WordTier::Accepted);
  EXPECT_EQ(list.TierOf("tea"), WordTier::Accepted);
}

TEST(BlocklistTest, ShippedListsSortEverydayWordsFromOffensiveOnes) {
  std::string error;
  const auto blocklist = Blocklist::Load(Blocklist::DefaultDir(), error);
  ASSERT_TRUE(blocklist) << error;
  struct Case {
    const char* word;
    WordTier tier;
  };
  const Case cases[] = {
      // Words a player types, seen turn red before: bonus words now, never answers.
      {"sod", WordTier::NeverAnswer},
      {"bra", WordTier::NeverAnswer},
      {"ass", WordTier::NeverAnswer},
      {"lust", WordTier::NeverAnswer},
      {"nude", WordTier::NeverAnswer},
      {"naked", WordTier::NeverAnswer},
      {"hump", WordTier::NeverAnswer},
      {"scat", WordTier::NeverAnswer},
      {"damn", WordTier::NeverAnswer},
      {"crap", WordTier::NeverAnswer},
      {"pee", WordTier::NeverAnswer},
      // Their forms, and those of words meant to stay out of the answers.
      {"sexed", WordTier::NeverAnswer},
      {"desex", WordTier::NeverAnswer},
      {"arsing", WordTier::NeverAnswer},
      {"damned", WordTier::NeverAnswer},
      {"humps", WordTier::NeverAnswer},
      // A form the shipped list names on its own follows its word to the milder tier.
      {"humping", WordTier::NeverAnswer},
      {"nipples", WordTier::NeverAnswer},
      // Contraction remnants and archaic forms.
      {"hes", WordTier::NeverAnswer},
      {"whats", WordTier::NeverAnswer},
      {"thous", WordTier::NeverAnswer},
      {"thee", WordTier::NeverAnswer},
      // Slurs, sexual and violent words, with inflections no list spells out.
      {"raped", WordTier::NeverAccepted},
      {"cocked", WordTier::NeverAccepted},
      {"fucker", WordTier::NeverAccepted},
      {"shits", WordTier::NeverAccepted},
      {"rapists", WordTier::NeverAccepted},
      {"wogs", WordTier::NeverAccepted},
      // Ordinary words that only look like forms of listed ones.
      {"assess", WordTier::Accepted},
      {"class", WordTier::Accepted},
      {"scrap", WordTier::Accepted},
      {"japes", WordTier::Accepted},
      {"shoe", WordTier::Accepted},
      {"tea", WordTier::Accepted},
      {"grape", WordTier::Accepted},
      {"doses", WordTier::Accepted},
      {"art", WordTier::Accepted},
      {"monger", WordTier::Accepted},
      {"mongers", WordTier::Accepted},
  };
  for (const Case& c : cases) EXPECT_EQ(blocklist->TierOf(c.word), c.tier) << c.word;
}

TEST(BlocklistTest, MissingFilesAreAnError) {
  std::string error;
  EXPECT_FALSE(Blocklist::Load("/nonexistent/blocklist", error));
  EXPECT_NE(error.find("naughty_words_en.json"), std::string::npos);
}

}  // namespace
}  // namespace Lumora::LevelGen
