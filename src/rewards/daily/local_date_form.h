#pragma once
// The stored form of a local date-time ("lastOpenedDate"): the decimal text of a signed 64-bit
// value whose top two bits say the kind (0 unspecified, 1 UTC, 2 local) and whose low 62 bits
// count 100 ns ticks since 0001-01-01 00:00. A local time is kept as its UTC instant (local
// ticks minus the zone's offset then, wrapped by 2^62 when that goes below zero) and comes
// back on the local calendar of the zone in force when it is read (`TZ`, else the system's).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumora::LocalDateForm {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the end of the calendar the form covers.
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
inline constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;

enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

// `localSeconds`: seconds since 1970-01-01 00:00 on the local calendar (WallClock's reading).
std::int64_t Serialise(double localSeconds);
std::string SerialiseText(double localSeconds);

// The local date-time a stored text stands for, in local seconds; none for text that is no
// 64-bit decimal number or names a time off the calendar. Unspecified times are taken as
// local already; UTC and local ones are moved onto the local calendar.
std::optional<double> Read(std::string_view text);
std::optional<double> Read(std::int64_t value);

// The local calendar day (days since 1970-01-01) of a local-seconds time.
std::int64_t CalendarDay(double localSeconds);

}  // namespace Lumora::LocalDateForm
