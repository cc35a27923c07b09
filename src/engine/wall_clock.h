#pragma once
// The device's local date and time as seconds since 1970-01-01 00:00:00, counted on the
// local calendar (no time-zone conversion): what daily and timed rewards compare.
namespace Lumora {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double LocalSeconds() const = 0;

  // The running game's clock: the service context's, else the system clock.
  static double Now();
};

// The machine's own clock.
class SystemWallClock final : public WallClock {
 public:
  double LocalSeconds() const override;
};

// A clock a test sets by hand.
class FakeWallClock final : public WallClock {
 public:
  double now = 0;
  double LocalSeconds() const override { return now; }
};

}  // namespace Lumora
