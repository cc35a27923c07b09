#include "rewards/notifications/absence.h"

#include <cmath>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_catalog.h"

namespace Lumora {

std::optional<Absence> Absence::Read() {
  if (!ServiceContext::Current().Prefs().HasKey(PrefCatalog::ActionTime.Key(ACTION))) return std::nullopt;
  const double hours = (CUtils::GetCurrentTime() - CUtils::GetActionTime(ACTION)) / 3600.0;
  Absence absence;
  if (std::isnan(hours) || hours <= 0) return absence;
  absence.beyondLongest = hours > LONGEST_HOURS;
  absence.hours = absence.beyondLongest ? LONGEST_HOURS : hours;
  return absence;
}

void Absence::MarkLeft() { CUtils::SetActionTime(ACTION); }

void Absence::Settle() { ServiceContext::Current().Prefs().DeleteKey(PrefCatalog::ActionTime.Key(ACTION)); }

}  // namespace Lumora
