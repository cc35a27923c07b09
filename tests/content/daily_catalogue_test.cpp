// The shipped daily puzzles: the catalogue reads back as written, each day names its own
// file, and days outside the catalogue have no puzzle.
#include "content/daily_catalogue.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "content/level_loader.h"

namespace Lumora {
namespace {

// The environment variable wins over the path compiled in, so one binary can check another content
// directory. A variable that is set but empty still counts as set and gives an empty path.
std::filesystem::path ContentDir() {
  const char* dir = std::getenv("LUMORA_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR);
}

TEST(DailyCatalogue, TheShippedOneCoversTwoYearsWithAPlayablePuzzleEachDay) {
  std::string error;
  const auto catalogue = DailyCatalogue::Read(ContentDir(), error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_GE(catalogue->days, 730);
  // Both ends are inclusive, and every day in between has its own level file read. The assertion
  // stops at the first day that fails and prints its date.
  for (std::int64_t day = catalogue->FirstDay(); day <= catalogue->LastDay(); ++day) {
    const Utils::LevelReadResult read = Utils::ReadCheckedLevelFile(DailyCatalogue::LevelFile(ContentDir(), day));
    ASSERT_TRUE(read.level) << CivilDate::FromDayNumber(day).IsoText() << ": " << read.error;
  }
  EXPECT_TRUE(catalogue->Covers(catalogue->FirstDay()));
  // One day outside either end must already be refused, which pins down the inclusive range.
  EXPECT_FALSE(catalogue->Covers(catalogue->FirstDay() - 1));
  EXPECT_FALSE(catalogue->Covers(catalogue->LastDay() + 1));
  EXPECT_EQ(DailyCatalogue::LevelFile(ContentDir(), CivilDate{2027, 3, 9}.DayNumber()),
            ContentDir() / "daily" / "levels" / "2027-03-09.json");
}

TEST(DailyCatalogue, AWrongCatalogueIsRefusedWithItsReason) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("lumora_daily_catalogue_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "daily");
  DailyCatalogue written;
  written.firstDate = {2027, 1, 1};
  written.days = 731;
  std::string error;
  // In turn: a day February never has, a range of no days, a missing count, JSON that is not an
  // object, and an empty file.
  for (const std::string& text :
       {std::string("{\"firstDate\": \"2027-02-30\", \"days\": 3}"),
        std::string("{\"firstDate\": \"2027-01-01\", \"days\": 0}"), std::string("{\"firstDate\": \"2027-01-01\"}"),
        std::string("[1]"), std::string("")}) {
    // The stream is a temporary, so the text is flushed and the file closed before Read opens it
    // on the next line.
    std::ofstream(dir / "daily" / "catalogue.json", std::ios::trunc) << text;
    EXPECT_FALSE(DailyCatalogue::Read(dir, error)) << text;
    EXPECT_NE(error.find("catalogue.json"), std::string::npos) << error;
  }
  std::ofstream(dir / "daily" / "catalogue.json", std::ios::trunc) << written.ToJson();
  const auto read = DailyCatalogue::Read(dir, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->firstDate, written.firstDate);
  EXPECT_EQ(read->days, written.days);
  std::filesystem::remove_all(dir);
  // With the directory gone, a missing file has to be refused as well.
  EXPECT_FALSE(DailyCatalogue::Read(dir, error));
}

}  // namespace
}  // namespace Lumora
