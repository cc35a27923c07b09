#pragma once
// Calendar days as the daily puzzle's screens write them.
#include <cstdint>
#include <string>

namespace Lumora::DailyDates {

// "Monday 4 January".
std::string LongDate(std::int64_t day);
// "4 January 2027".
std::string DateWithYear(std::int64_t day);
// "January 2027".
std::string MonthTitle(int year, int month);
// "M", "T", ... for Monday .. Sunday.
const char* WeekdayLetter(int weekday);

}  // namespace Lumora::DailyDates
