#pragma once
// The device's date and time in two forms: local seconds since 1970-01-01 00:00:00 counted
// on the local calendar (no time-zone conversion), what daily and timed rewards compare; and
// Unix seconds, real elapsed time whatever the time zone or the clock change, what absences
// and notices are measured in.
namespace Lumora {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double LocalSeconds() const = 0;
  virtual double UnixSeconds() const = 0;

  // The running game's clock: the service context's, else the system clock.
  static double Now();
  static double UnixNow();
};

// The machine's own clock.
class SystemWallClock final : public WallClock {
 public:
  double LocalSeconds() const override;
  double UnixSeconds() const override;
};

// A clock a test sets by hand: the local time, and how far the local calendar is ahead of
// UTC (a trip or a clock change moves the second, not the real time).
class FakeWallClock final : public WallClock {
 public:
  double now = 0;
  double utcOffset = 0;
  double LocalSeconds() const override { return now; }
  double UnixSeconds() const override { return now - utcOffset; }
};

}  // namespace Lumora
