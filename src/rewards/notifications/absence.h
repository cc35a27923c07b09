#pragma once
// How long the player was away: from the "out_game" stamp written on leaving (Unix seconds in
// the action-time form, so the hours are real ones whatever the time zone or a clock change)
// to now. It is paid for once: the return settles it by removing the stamp and remembering
// the moment it was paid up to, so neither a run that ends without leaving properly (a crash,
// a kill) nor a clock moved back and forward again pays the same hours twice.
#include <optional>

namespace Lumora {

struct Absence {
  static constexpr char ACTION[] = "out_game";
  // The moment the last absence was paid up to ("out_game_settled_time").
  static constexpr char SETTLED_ACTION[] = "out_game_settled";
  // The longest step anything pays for. A clock moved back reads as no absence, a stamp from
  // the far future or beyond this as this.
  static constexpr double LONGEST_HOURS = 720.0;

  double hours = 0;            // held within 0 .. LONGEST_HOURS
  bool beyondLongest = false;  // more than LONGEST_HOURS passed

  // Whether the absence went past a step of `stepHours` (at most LONGEST_HOURS).
  bool Exceeds(double stepHours) const { return beyondLongest || hours > stepHours; }

  // The absence since the stamp (or since the last one paid, if later); none when there is
  // no stamp.
  static std::optional<Absence> Read();
  static void MarkLeft();
  // Part of the return's batch: what it paid for is paid for good.
  static void Settle();
};

}  // namespace Lumora
