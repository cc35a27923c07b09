#include "engine/wall_clock.h"

#include <chrono>
#include <ctime>

namespace Lumora {
namespace {
std::function<double()>& Override() {
  static std::function<double()> now;
  return now;
}
}  // namespace

double WallClock::Now() {
  if (const auto& now = Override()) return now();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
  const std::time_t seconds = static_cast<std::time_t>(whole.count());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff moves the UTC instant onto the local calendar, daylight saving included.
  const double fraction = std::chrono::duration<double>(since - whole).count();
  return static_cast<double>(seconds + local.tm_gmtoff) + fraction;
}

void WallClock::SetForTest(std::function<double()> now) { Override() = std::move(now); }

}  // namespace Lumora
