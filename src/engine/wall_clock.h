#pragma once
// The device's local date and time as seconds since 1970-01-01 00:00:00, counted on the
// local calendar (no time-zone conversion): what daily and timed rewards compare.
#include <functional>

namespace Lumora {

class WallClock {
 public:
  static double Now();
  // Tests drive time by hand; an empty function restores the real clock.
  static void SetForTest(std::function<double()> now);
};

}  // namespace Lumora
