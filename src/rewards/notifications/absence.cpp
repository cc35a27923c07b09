#include "rewards/notifications/absence.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {

bool Stamped(const char* action) {
  return ServiceContext::Current().Prefs().HasKey(PrefCatalog::ActionTime.Key(action));
}

// Where the unpaid hours begin: the leaving, or the moment the last absence was paid up to
// when that is later (the clock was set back since).
double UnpaidSince() {
  const double left = CUtils::GetActionTime(Absence::ACTION);
  if (!Stamped(Absence::SETTLED_ACTION)) return left;
  const double settled = CUtils::GetActionTime(Absence::SETTLED_ACTION);
  return std::isnan(settled) ? left : std::max(left, settled);
}

}  // namespace

std::optional<Absence> Absence::Read() {
  if (!Stamped(ACTION)) return std::nullopt;
  const double hours = (WallClock::UnixNow() - UnpaidSince()) / 3600.0;
  Absence absence;
  if (std::isnan(hours) || hours <= 0) return absence;
  absence.beyondLongest = hours > LONGEST_HOURS;
  absence.hours = absence.beyondLongest ? LONGEST_HOURS : hours;
  return absence;
}

void Absence::MarkLeft() { CUtils::SetActionTime(ACTION, WallClock::UnixNow()); }

void Absence::Settle() {
  // Paid up to now, or to a later moment already paid up to or left at (the clock has been
  // set back since); a time beyond any absence that pays is damage, not a time to wait for.
  const double now = WallClock::UnixNow();
  double paidUpTo = now;
  for (const char* action : {SETTLED_ACTION, ACTION}) {
    const double at = Stamped(action) ? CUtils::GetActionTime(action) : now;
    if (at > paidUpTo && at - now <= LONGEST_HOURS * 3600.0) paidUpTo = at;
  }
  CUtils::SetActionTime(SETTLED_ACTION, paidUpTo);
  ServiceContext::Current().Prefs().DeleteKey(PrefCatalog::ActionTime.Key(ACTION));
}

}  // namespace Lumora
