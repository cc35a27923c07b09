#pragma once
// How long the player was away: from the "out_game" stamp written on leaving (local seconds,
// the action-time form) to now. It is paid for once: the return settles it by removing the
// stamp, so a run that ends without leaving properly (a crash, a kill) cannot pay the same
// absence again at every later start.
#include <optional>

namespace Lumora {

struct Absence {
  static constexpr char ACTION[] = "out_game";
  // The longest step anything pays for. A clock moved back reads as no absence, a stamp from
  // the far future or beyond this as this.
  static constexpr double LONGEST_HOURS = 720.0;

  double hours = 0;            // held within 0 .. LONGEST_HOURS
  bool beyondLongest = false;  // more than LONGEST_HOURS passed

  // Whether the absence went past a step of `stepHours` (at most LONGEST_HOURS).
  bool Exceeds(double stepHours) const { return beyondLongest || hours > stepHours; }

  // The absence since the stamp; none when there is no stamp.
  static std::optional<Absence> Read();
  static void MarkLeft();
  static void Settle();
};

}  // namespace Lumora
