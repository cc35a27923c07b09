/*
 * Turns the text of a start time into seconds on the local calendar, rejecting malformed text
 * before any arithmetic.
 */
#include "app/started_wall_clock.h"

#include <charconv>

namespace Lumora {
namespace {

// The caller must have checked the length first. Stopping short of `count` characters is a
// failure, so "1x" gives none rather than 1.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  const char* begin = text.data() + at;
  if (auto [ptr, ec] = std::from_chars(begin, begin + count, value); ec != std::errc{} || ptr != begin + count)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> StartedWallClock::ParseLocal(std::string_view text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *y < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*mo)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  // ok() knows month lengths and leap years: 2023-02-29 is refused, 2024-02-29 passes.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  // No time zone is applied. "1970-01-02T01:00:00" is 1 day and 1 hour: 86400 + 3600 = 90000.
  return static_cast<double>(days) * 86400.0 + *h * 3600.0 + *mi * 60.0 + *s;
}

}  // namespace Lumora
