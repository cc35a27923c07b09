/*
 * Converts between local seconds and the stored 64-bit form, using the system's time zone rules.
 * Serialise subtracts the zone's offset and Read adds it back, so a zone change between the two
 * shifts the local time read. Text passes through ParseValue first, and whatever cannot be placed
 * on the calendar comes back as an empty optional, which the caller must handle.
 */
#include "rewards/daily/local_date_form.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/civil_date.h"

namespace Lumora::LocalDateForm {
namespace {

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t kSecondsToUnixEpoch = kUnixEpochTicks / kTicksPerSecond;

// The zone's offset from UTC, in seconds, at a UTC instant.
std::int64_t OffsetAtUtc(std::int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

// The zone's offset at a local calendar time. A time that a daylight-saving change skips or
// repeats takes the offset mktime settles on.
std::int64_t OffsetAtLocal(std::int64_t localSeconds) {
  const std::time_t asIfUtc = static_cast<std::time_t>(localSeconds);
  std::tm fields{};
  if (!gmtime_r(&asIfUtc, &fields)) return 0;
  // Negative lets mktime work out whether daylight saving applies; the zeros from gmtime_r would
  // claim that it does not.
  fields.tm_isdst = -1;
  const std::time_t utc = mktime(&fields);
  if (utc == static_cast<std::time_t>(-1)) return 0;
  return OffsetAtUtc(utc);
}

std::optional<std::int64_t> ParseValue(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // The whole text must be consumed, so empty text or trailing characters fail here and below.
  if (auto [ptr, ec] = std::from_chars(text.data(), end, value); ec == std::errc{} && ptr == end) return value;
  // The same 64 bits written unsigned.
  std::uint64_t bits = 0;
  if (auto [ptr, ec] = std::from_chars(text.data(), end, bits); ec == std::errc{} && ptr == end)
    return static_cast<std::int64_t>(bits);
  return std::nullopt;
}

}  // namespace

std::int64_t Serialise(double localSeconds) {
  const double whole = std::floor(localSeconds);
  const auto seconds = static_cast<std::int64_t>(whole);
  const auto fraction = static_cast<std::int64_t>(std::llround((localSeconds - whole) * kTicksPerSecond));
  const std::int64_t localTicks = kUnixEpochTicks + seconds * kTicksPerSecond + fraction;
  std::int64_t utcTicks = localTicks - OffsetAtLocal(seconds) * kTicksPerSecond;
  // Early in year 1, a zone ahead of UTC gives negative ticks: -1 becomes 2^62 - 1, which fits the
  // 62 bits.
  if (utcTicks < 0) utcTicks += kTicksCeiling;
  // Kind 2 sets the top bit, so the signed result is negative and its text starts with a minus.
  const std::uint64_t bits = (std::uint64_t{2} << 62) | (static_cast<std::uint64_t>(utcTicks) & kTicksMask);
  return static_cast<std::int64_t>(bits);
}

std::string SerialiseText(double localSeconds) { return std::to_string(Serialise(localSeconds)); }

std::optional<double> Read(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  const auto kind = static_cast<unsigned>(bits >> 62);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  std::int64_t localTicks = ticks;
  // Kind 3 is a local time flagged as falling in a repeated daylight-saving hour: still local.
  if (kind >= static_cast<unsigned>(Kind::Local)) {
    // Undoes Serialise's wrap. Real dates end at kMaxTicks, far below this threshold, so none is
    // mistaken for a wrapped one.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // A day of slack, because the UTC instant may lie just off the calendar while its local time
    // is on it; the local result is checked below.
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    localTicks = ticks + OffsetAtUtc(ticks / kTicksPerSecond - kSecondsToUnixEpoch) * kTicksPerSecond;
  } else if (kind == static_cast<unsigned>(Kind::Utc)) {
    if (ticks > kMaxTicks) return std::nullopt;
    localTicks = ticks + OffsetAtUtc(ticks / kTicksPerSecond - kSecondsToUnixEpoch) * kTicksPerSecond;
  }
  if (localTicks < 0 || localTicks > kMaxTicks) return std::nullopt;
  const std::int64_t sinceEpoch = localTicks - kUnixEpochTicks;
  const std::int64_t seconds = sinceEpoch / kTicksPerSecond;
  // The remainder takes the sign of sinceEpoch, so times before 1970 add up: -15,000,000 ticks
  // give -1 and -0.5, or -1.5 seconds.
  const std::int64_t rest = sinceEpoch % kTicksPerSecond;
  return static_cast<double>(seconds) + static_cast<double>(rest) / kTicksPerSecond;
}

std::optional<double> Read(std::string_view text) {
  const std::optional<std::int64_t> value = ParseValue(text);
  if (!value) return std::nullopt;
  return Read(*value);
}

std::int64_t CalendarDay(double localSeconds) { return LocalDayNumber(localSeconds); }

}  // namespace Lumora::LocalDateForm
