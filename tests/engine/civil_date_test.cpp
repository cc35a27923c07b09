// Calendar days and their numbers from 1970-01-01, across month, year, leap and era ends.
#include "engine/civil_date.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(CivilDate, DaysAndTheirNumbersGoBothWays) {
  struct Case {
    const char* text;
    std::int64_t number;
    int weekday;  // 0 Monday
  };
  // Day 0 is a Thursday, 3, so day -1 must give 2 rather than a negative weekday. The February and
  // March rows cover 2000, a leap year, and 1900, which is not.
  const Case cases[] = {
      {"1970-01-01", 0, 3},     {"1969-12-31", -1, 2},     {"2000-02-29", 11016, 1},
      {"2000-03-01", 11017, 2}, {"1900-03-01", -25508, 3}, {"2027-01-01", 20819, 4},
      {"2027-01-04", 20822, 0}, {"2028-02-29", 21243, 1},  {"2028-12-31", 21549, 6},
  };
  for (const Case& c : cases) {
    const auto date = CivilDate::FromIsoText(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->DayNumber(), c.number) << c.text;
    EXPECT_EQ(CivilDate::FromDayNumber(c.number), *date) << c.text;
    EXPECT_EQ(date->IsoText(), c.text);
    EXPECT_EQ(date->Weekday(), c.weekday) << c.text;
  }
  // This reaches about 2190 years to either side of 1970. The step of 997 shares no factor with 7
  // or 12, so the samples keep shifting through weeks and months.
  for (std::int64_t day = -800000; day <= 800000; day += 997) {
    EXPECT_EQ(CivilDate::FromDayNumber(day).DayNumber(), day);
  }
}

TEST(CivilDate, OnlyRealDaysReadAsDates) {
  // Besides days that do not exist, these include a missing leading zero, a wrong length and wrong
  // separators.
  for (const char* text : {"2027-02-29", "1900-02-29", "2027-13-01", "2027-00-10", "2027-1-04", "27-01-04x", "",
                           "2027/01/04", "2027-04-31"}) {
    EXPECT_FALSE(CivilDate::FromIsoText(text)) << text;
  }
  EXPECT_EQ(CivilDate::DaysInMonth(2028, 2), 29);
  EXPECT_EQ(CivilDate::DaysInMonth(2100, 2), 28);
}

TEST(CivilDate, ALocalClockReadingFallsOnItsLocalDay) {
  EXPECT_EQ(LocalDayNumber(0), 0);
  EXPECT_EQ(LocalDayNumber(86399.9), 0);
  EXPECT_EQ(LocalDayNumber(86400), 1);
  // Half a second before midnight belongs to the day before, so the division must round down;
  // rounding towards zero would give 0.
  EXPECT_EQ(LocalDayNumber(-0.5), -1);
}

}  // namespace
}  // namespace Lumora
