#pragma once
// A wall clock that starts from a given local date and time (`--now`) and runs on at the
// machine's pace from there, so a player can try a later or an earlier day by hand.
#include <chrono>
#include <optional>
#include <string_view>

#include "engine/wall_clock.h"

namespace Lumora {

class StartedWallClock final : public WallClock {
 public:
  explicit StartedWallClock(double startLocalSeconds) : start_(startLocalSeconds) {}
  double LocalSeconds() const override {
    return start_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  }

  // "YYYY-MM-DDTHH:MM:SS" as local seconds; none for any other text or a date off the calendar.
  static std::optional<double> ParseLocal(std::string_view text);

 private:
  double start_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

}  // namespace Lumora
