/*
 * Turns day numbers into English dates by converting them to a CivilDate and looking the names up
 * in fixed tables.
 */
#include "ui/daily_dates.h"

#include "engine/civil_date.h"

namespace Lumora::DailyDates {
namespace {
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr const char* kWeekdayLetters[] = {"M", "T", "W", "T", "F", "S", "S"};
}  // namespace

std::string LongDate(std::int64_t day) {
  const CivilDate date = CivilDate::FromDayNumber(day);
  // Weekday() indexes the table directly, with 0 for Monday, while months count from 1 and need
  // the minus one.
  return std::string(kWeekdays[date.Weekday()]) + " " + std::to_string(date.day) + " " + kMonths[date.month - 1];
}

std::string DateWithYear(std::int64_t day) {
  const CivilDate date = CivilDate::FromDayNumber(day);
  return std::to_string(date.day) + " " + kMonths[date.month - 1] + " " + std::to_string(date.year);
}

// The month must be 1 to 12, as it indexes the table unchecked.
std::string MonthTitle(int year, int month) { return std::string(kMonths[month - 1]) + " " + std::to_string(year); }

const char* WeekdayLetter(int weekday) { return kWeekdayLetters[weekday]; }

}  // namespace Lumora::DailyDates
