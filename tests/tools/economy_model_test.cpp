// The economy model over the shipped journey: a row per city, and the prices doing what they
// were chosen for (the first look around the third city without videos, a chosen letter in
// reach whenever the player is stuck).
#include "tools/economy_model.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "levels_test_support.h"
#include "storage/const.h"

namespace Lumora {
namespace {

class EconomyModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Current().contentDir = LevelGen::Testing::ContentDir(); }
};

TEST_F(EconomyModelTest, APlayerWithoutVideosBuysTheFirstLookAroundTheThirdCity) {
  const EconomyRun run = RunEconomy(PlayerWithoutVideos());
  ASSERT_EQ(run.cities.size(), static_cast<size_t>(Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD));
  EXPECT_EQ(run.cities.front().city, "Jakarta");
  EXPECT_EQ(run.cities.back().city, "Christchurch");
  EXPECT_GE(run.firstLookCity, 1);  // not with the rubies a new player starts with
  EXPECT_LE(run.firstLookCity, 3);
  EXPECT_TRUE(run.chosenLetterAlwaysAffordable);
  EXPECT_GT(run.cities.front().bonus, 0);  // the levels' own bonus words are read
}

TEST_F(EconomyModelTest, VideosBringTheLooksSoonerAndPayOnlyWhenWatched) {
  const EconomyRun without = RunEconomy(PlayerWithoutVideos()), with = RunEconomy(PlayerWithVideos());
  EXPECT_LE(with.firstLookCity, without.firstLookCity);
  EXPECT_TRUE(with.chosenLetterAlwaysAffordable);
  for (const EconomyCityRow& row : without.cities) EXPECT_EQ(row.videos, 0) << row.city;
  EXPECT_GT(with.cities.front().videos, 0);
}

TEST_F(EconomyModelTest, TheTableHasARowPerCityWithItsBalance) {
  const EconomyRun run = RunEconomy(PlayerWithoutVideos());
  const std::string table = EconomyTable(run);
  for (const EconomyCityRow& row : run.cities) {
    const std::string start = "| " + row.city + " | " + std::to_string(row.levels) + " | ";
    const size_t at = table.find(start);
    ASSERT_NE(at, std::string::npos) << row.city;
    const std::string line = table.substr(at, table.find('\n', at) - at);
    EXPECT_NE(line.find(" | " + std::to_string(row.balance) + " | " + std::to_string(row.looksOwned) + " |"),
              std::string::npos)
        << line;
  }
  EXPECT_NE(table.find("First look bought in city "), std::string::npos);
}

}  // namespace
}  // namespace Lumora
