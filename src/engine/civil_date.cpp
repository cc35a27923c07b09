/*
 * Converts dates to and from day numbers in integer arithmetic. Both directions split the shifted
 * year into 400-year eras and use the same month formula, so they undo each other. Weekday builds
 * on DayNumber, and parsing checks the day against DaysInMonth.
 */
#include "engine/civil_date.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Lumora {
namespace {

constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kSecondsPerDay = 86400;
// Day 0 (1970-01-01) counted from 0000-03-01, the start of the shifted year that puts
// February, with its leap day, last.
constexpr std::int64_t kEpochFromMarchZero = 719468;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The number must fill the whole text, so an empty field or a trailing letter gives none.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Counted in years that start on 1 March, so that each 400-year era repeats exactly.
CivilDate CivilDate::FromDayNumber(std::int64_t dayNumber) {
  const std::int64_t z = dayNumber + kEpochFromMarchZero;
  // Division truncates toward zero, so negatives are shifted to round down: z = -1 gives era -1
  // and dayOfEra 146096.
  const std::int64_t era = (z >= 0 ? z : z - (kDaysPer400Years - 1)) / kDaysPer400Years;
  const std::int64_t dayOfEra = z - era * kDaysPer400Years;
  // Leap days come out before dividing by 365; the last term keeps day 146096, the era's closing
  // 29 February, in year 399 instead of 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Five months from March span 153 days. Day number 0 has dayOfYear 306, so 1532 / 153 gives 10,
  // January.
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

std::int64_t CivilDate::DayNumber() const {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
  const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPer400Years + dayOfEra - kEpochFromMarchZero;
}

std::string CivilDate::IsoText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<CivilDate> CivilDate::FromIsoText(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, 4)), month = Digits(text.substr(5, 2)), day = Digits(text.substr(8, 2));
  // Missing fields are ruled out before any is dereferenced; 2023-02-29 fails because that
  // February has 28 days.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
    return std::nullopt;
  return CivilDate{*year, *month, *day};
}

int CivilDate::Weekday() const {
  // 1970-01-01 was a Thursday (3 counting Monday as 0).
  const std::int64_t weekday = (DayNumber() + 3) % 7;
  // The remainder is negative for early dates: day -4 gives -1, which becomes 6, Sunday.
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

int CivilDate::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::int64_t LocalDayNumber(double localSeconds) {
  // Floor keeps times before 1970 on their own day: -1 second is day -1, where a bare cast would
  // give 0.
  return static_cast<std::int64_t>(std::floor(localSeconds / static_cast<double>(kSecondsPerDay)));
}

}  // namespace Lumora
