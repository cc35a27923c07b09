// The stored date form: fixtures worked out by hand from the form's definition (ticks of
// 100 ns since 0001-01-01, 621355968000000000 of them up to 1970-01-01; kind in the top two
// bits; the value written as a signed 64-bit decimal).
#include <gtest/gtest.h>

#include "rewards/daily/local_date_form.h"
#include "rewards/scoped_time_zone.h"

namespace Lumora::RewardsTest {
namespace {

struct Fixture {
  const char* zone;
  double local;      // the local calendar time
  const char* text;  // what is stored for it
};

// 2026-01-01 00:00 UTC is Unix 1767225600 s: ticks 639028224000000000; with kind 2 in the top
// bits the signed value is ticks - 2^63 = -8584343812854775808.
// 2026-07-04 12:00 in New York is daylight time (UTC-4), so 16:00 UTC, Unix 1783180800:
// ticks 639187632000000000 - 2^63 = -8584184260854775808.
// 0001-01-01 00:00 at UTC+14 (a fixed zone: real ones kept local mean time then) is 14 h before the first tick:
// -504000000000 ticks, wrapped by 2^62 to 4611686018427387904 - 504000000000, and with kind 2: -4611686522427387904.
const Fixture kStored[] = {
    {"UTC", LocalSecondsOf(2026, 1, 1), "-8584343812854775808"},
    {"Asia/Kolkata", LocalSecondsOf(2026, 1, 1, 5, 30), "-8584343812854775808"},
    {"America/New_York", LocalSecondsOf(2026, 7, 4, 12), "-8584184260854775808"},
    {"ZZZ-14", LocalSecondsOf(1, 1, 1), "-4611686522427387904"},
};

TEST(LocalDateForm, WritesTheHandWorkedValues) {
  for (const Fixture& f : kStored) {
    ScopedTimeZone zone(f.zone);
    EXPECT_EQ(LocalDateForm::SerialiseText(f.local), f.text) << f.zone;
    const auto back = LocalDateForm::Read(f.text);
    ASSERT_TRUE(back) << f.zone;
    EXPECT_EQ(*back, f.local) << f.zone;
  }
}

TEST(LocalDateForm, ReadsUnspecifiedAndUtcKinds) {
  ScopedTimeZone zone("America/New_York");
  // Kind 0: the ticks of 2026-07-04 12:00 as they stand (Unix-style 1783166400 s), taken as local.
  EXPECT_EQ(LocalDateForm::Read("639187632000000000"), LocalSecondsOf(2026, 7, 4, 12));
  // Kind 1: 16:00 UTC, 639187632000000000 + 2^62 = 5250873794427387904, is 12:00 in New York.
  EXPECT_EQ(LocalDateForm::Read("5250873794427387904"), LocalSecondsOf(2026, 7, 4, 12));
  // The same local value as the unsigned text of its bits: 2^64 - 8584184260854775808.
  EXPECT_EQ(LocalDateForm::Read("9862559812854775808"), LocalSecondsOf(2026, 7, 4, 12));
}

TEST(LocalDateForm, RoundTripsInEveryWholeHourZone) {
  // POSIX TZ strings count west of Greenwich as positive: "ZZZ-14" is UTC+14.
  for (int hours = -12; hours <= 14; ++hours) {
    const std::string tz = "ZZZ" + std::to_string(-hours);
    ScopedTimeZone zone(tz.c_str());
    for (double local : {LocalSecondsOf(2026, 12, 31, 23, 59, 59), LocalSecondsOf(2027, 1, 1, 0, 0, 0),
                         LocalSecondsOf(1970, 1, 1), LocalSecondsOf(2100, 2, 28, 12)}) {
      const std::int64_t value = LocalDateForm::Serialise(local);
      // The stored ticks are the UTC instant: local minus the offset.
      const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & ((1ULL << 62) - 1));
      EXPECT_EQ(ticks, LocalDateForm::kUnixEpochTicks +
                           (static_cast<std::int64_t>(local) - hours * 3600) * LocalDateForm::kTicksPerSecond)
          << tz;
      EXPECT_EQ(LocalDateForm::Read(value), local) << tz;
    }
  }
}

TEST(LocalDateForm, KeepsTheLocalTimeAcrossADaylightSavingChange) {
  ScopedTimeZone zone("Europe/Berlin");
  // Winter (UTC+1) and summer (UTC+2) times on either side of 2026-03-29 02:00.
  const double winter = LocalSecondsOf(2026, 3, 29, 1, 30);
  const double summer = LocalSecondsOf(2026, 3, 29, 3, 30);
  EXPECT_EQ(LocalDateForm::Read(LocalDateForm::Serialise(winter)), winter);
  EXPECT_EQ(LocalDateForm::Read(LocalDateForm::Serialise(summer)), summer);
  // One hour apart on the UTC line, though two on the clock face.
  EXPECT_EQ(LocalDateForm::Serialise(summer) - LocalDateForm::Serialise(winter), 3600 * LocalDateForm::kTicksPerSecond);
}

TEST(LocalDateForm, RefusesWhatIsNoDate) {
  ScopedTimeZone zone("UTC");
  for (const char* text : {"", "abc", "12 ", "-", "99999999999999999999", "1.5"})
    EXPECT_FALSE(LocalDateForm::Read(text)) << text;
  // Kind 0 ticks past 9999-12-31.
  EXPECT_FALSE(LocalDateForm::Read(std::to_string(LocalDateForm::kMaxTicks + 1)));
}

TEST(LocalDateForm, CalendarDaysSplitAtLocalMidnight) {
  EXPECT_EQ(LocalDateForm::CalendarDay(LocalSecondsOf(2026, 1, 1, 23, 59, 59)) + 1,
            LocalDateForm::CalendarDay(LocalSecondsOf(2026, 1, 2)));
  EXPECT_EQ(LocalDateForm::CalendarDay(LocalSecondsOf(1969, 12, 31, 23)), -1);
}

}  // namespace
}  // namespace Lumora::RewardsTest
