#pragma once
// A wall clock that starts from a given local date and time (`--now`) and runs on at the
// machine's pace from there, so a player can try a later or an earlier day by hand. Its real
// time is moved by the same amount, so absences and notices agree with the days it shows.
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/wall_clock.h"

namespace Lumora {

class StartedWallClock final : public WallClock {
 public:
  explicit StartedWallClock(double startLocalSeconds)
      : start_(startLocalSeconds),
        utcOffset_(std::round(SystemWallClock().LocalSeconds() - SystemWallClock().UnixSeconds())) {}
  double LocalSeconds() const override { return start_ + Elapsed(); }
  double UnixSeconds() const override { return start_ - utcOffset_ + Elapsed(); }

  // "YYYY-MM-DDTHH:MM:SS" as local seconds; none for any other text or a date off the calendar.
  static std::optional<double> ParseLocal(std::string_view text);

 private:
  double Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count(); }

  double start_;
  double utcOffset_;  // the machine's, when the clock was started
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

}  // namespace Lumora
