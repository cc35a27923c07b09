#pragma once
// A day of the proleptic Gregorian calendar, as the player's local calendar names it, and
// its number counted from 1970-01-01 (day 0): the day a WallClock reading falls on is
// floor(local seconds / 86400).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumora {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31

  static CivilDate FromDayNumber(std::int64_t dayNumber);
  std::int64_t DayNumber() const;
  // "2027-01-04".
  std::string IsoText() const;
  // A date written as IsoText writes it; none for anything else or a day the month lacks.
  static std::optional<CivilDate> FromIsoText(std::string_view text);
  // 0 for Monday .. 6 for Sunday.
  int Weekday() const;
  static int DaysInMonth(int year, int month);

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The local calendar day of a WallClock reading (seconds since 1970-01-01 00:00, local).
std::int64_t LocalDayNumber(double localSeconds);

}  // namespace Lumora
