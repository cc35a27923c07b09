/*
 * Reads the time from the clock held by the service context, or from a temporary system clock when
 * there is none. The context is asked at every call, so the answer follows whichever clock it
 * holds then.
 */
#include "engine/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/service_context.h"

namespace Lumora {

double WallClock::Now() {
  if (const WallClock* clock = ServiceContext::Current().clock) return clock->LocalSeconds();
  return SystemWallClock().LocalSeconds();
}

double WallClock::UnixNow() {
  if (const WallClock* clock = ServiceContext::Current().clock) return clock->UnixSeconds();
  return SystemWallClock().UnixSeconds();
}

double SystemWallClock::UnixSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemWallClock::LocalSeconds() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
  const std::time_t seconds = static_cast<std::time_t>(whole.count());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff moves the UTC instant onto the local calendar, daylight saving included.
  const double fraction = std::chrono::duration<double>(since - whole).count();
  // With an offset of 3600, the instant 1000.25 becomes 4600.25; the fraction is added back
  // because localtime_r takes whole seconds only.
  return static_cast<double>(seconds + local.tm_gmtoff) + fraction;
}

}  // namespace Lumora
