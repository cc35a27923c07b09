// --now: the local time a run's wall clock starts from.
#include <gtest/gtest.h>

#include "app/started_wall_clock.h"

namespace Lumora {
namespace {

TEST(StartedWallClock, ReadsLocalTimesAndRefusesTheRest) {
  // 2026-05-11 is day 20584 after 1970-01-01 (56 years with 14 leap days, then 130 days);
  // 2028-02-29 is day 21243 (58 years with 14 leap days, then 59 days).
  EXPECT_EQ(StartedWallClock::ParseLocal("2026-05-11T10:00:00"), 20584 * 86400.0 + 36000);
  EXPECT_EQ(StartedWallClock::ParseLocal("1970-01-01T00:00:00"), 0.0);
  EXPECT_EQ(StartedWallClock::ParseLocal("2028-02-29T23:59:59"), 21243 * 86400.0 + 86399);
  for (const char* bad :
       {"", "2026-05-11", "2026-05-11 10:00:00", "2026-02-30T10:00:00", "2026-05-11T24:00:00", "2026-05-11T10:60:00",
        "2026-13-01T10:00:00", "0000-01-01T00:00:00", "2026-05-11T10:00:00Z", "+026-05-11T10:00:00"})
    EXPECT_FALSE(StartedWallClock::ParseLocal(bad)) << bad;
}

TEST(StartedWallClock, StartsWhereItIsToldAndRunsOn) {
  const StartedWallClock clock(1000.0);
  const double first = clock.LocalSeconds();
  EXPECT_GE(first, 1000.0);
  EXPECT_LT(first, 1060.0);
  EXPECT_GE(clock.LocalSeconds(), first);
}

}  // namespace
}  // namespace Lumora
