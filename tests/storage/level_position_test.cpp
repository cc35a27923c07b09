/*
 * Parses level positions written as W/S/L and checks which complaint each bad text gets: a wrong
 * number of parts is told apart from a part that is no whole number.
 */
#include <gtest/gtest.h>

#include "storage/level_position.h"

namespace Lumora {
namespace {

TEST(LevelPositionTest, ReadsThreeWholeNumbersAndNamesWhatIsWrong) {
  struct Case {
    const char* text;
    std::optional<LevelPosition> expected;
    const char* errorHas;
  };
  const Case cases[] = {
      {"0/1/3", LevelPosition{0, 1, 3}, ""},     {"5/4/17", LevelPosition{5, 4, 17}, ""},
      {"-1/0/0", std::nullopt, "whole numbers"}, {"1/x/2", std::nullopt, "whole numbers"},
      {"1/2", std::nullopt, "written W/S/L"},    {"1/2/3/4", std::nullopt, "written W/S/L"},
      {"", std::nullopt, "written W/S/L"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ParseLevelPosition(c.text, error), c.expected) << c.text;
    // An empty errorHas is found in every string, so rows that parse make no claim about the error
    // text.
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.text << ": " << error;
  }
  EXPECT_EQ(LevelPositionText({2, 3, 4}), "2/3/4");
}

}  // namespace
}  // namespace Lumora
