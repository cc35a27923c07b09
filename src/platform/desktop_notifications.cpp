/*
 * Keeps a schedule of pending notifications and shows each when its time comes. Send asks systemd
 * for a user timer that runs the executable again with the entry's id, then records the entry.
 * Deliver shows a single entry by id, while DeliverDue sweeps up entries that have no timer or
 * whose timer is overdue. Both take entries off the schedule before showing them, so the schedule
 * decides what is still pending.
 */
#include "platform/desktop_notifications.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/debugger.h"
#include "platform/process_run.h"

namespace Lumora {

DesktopNotifications::DesktopNotifications(Options options, DesktopNotifier& notifier)
    : options_(std::move(options)), notifier_(notifier), schedule_(options_.dataDir) {}

// Seconds since the Unix epoch, or whatever the injected clock says. Due times are made and
// compared with this same clock.
double DesktopNotifications::Now() const {
  if (options_.utcNow) return options_.utcNow();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string DesktopNotifications::NewId() {
  // Unique across runs (time and process) and within one (a counter); unit-name safe.
  char id[48];
  std::snprintf(id, sizeof id, "%llx-%x-%x", static_cast<unsigned long long>(Now() * 1000),
                static_cast<unsigned>(getpid()), ++sent_);
  return id;
}

bool DesktopNotifications::StartTimer(const std::string& unit, double delaySeconds, const std::string& id) const {
  // Rounds to whole seconds with a floor of one: 0.4 becomes 1 and 2.6 becomes 3.
  const long seconds = std::max(1L, std::lround(delaySeconds));
  // The bare "--" ends systemd-run's own options, so "--data-dir" and "--deliver" reach the
  // executable.
  const std::vector<std::string> argv = {options_.systemdRun,
                                         "--user",
                                         "--quiet",
                                         "--collect",
                                         "--on-active=" + std::to_string(seconds),
                                         "--unit=" + unit,
                                         "--description=Lumora notification",
                                         "--",
                                         options_.executable,
                                         "--data-dir",
                                         options_.dataDir.string(),
                                         "notify",
                                         "--deliver",
                                         id};
  return RunAndWait(argv) == 0;
}

void DesktopNotifications::Send(const LocalNotification& notification, double delaySeconds) {
  // NaN, infinite and negative delays all mean due now.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  ScheduledNotification entry{.id = NewId(), .title = notification.title, .text = notification.text,
                              .due = Now() + delaySeconds, .unit = {}};
  const std::string unit = UNIT_PREFIX + entry.id;
  // The unit is recorded only if the timer started. An empty unit tells DeliverDue that no timer
  // will come for this entry.
  if (StartTimer(unit, delaySeconds, entry.id)) entry.unit = unit;
  std::vector<ScheduledNotification> entries = schedule_.Load();
  entries.push_back(entry);
  if (!schedule_.Store(entries)) Debugger::Log("Notifications: \"" + entry.title + "\" was not kept");
}

void DesktopNotifications::CancelAll() {
  for (const ScheduledNotification& entry : schedule_.Load())
    if (!entry.unit.empty() && entry.unit.starts_with(UNIT_PREFIX))
      RunAndWait({options_.systemctl, "--user", "--quiet", "stop", entry.unit + ".timer"});
  schedule_.Store({});
}

// Returns false only when the id is no longer scheduled, for example after CancelAll or an earlier
// delivery. A notifier that fails is logged and still counts as delivered, with no second try.
bool DesktopNotifications::Deliver(const std::string& id) {
  std::vector<ScheduledNotification> entries = schedule_.Load();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
  if (found == entries.end()) return false;
  // Copied because the erase below invalidates found.
  const ScheduledNotification notice = *found;
  entries.erase(found);
  schedule_.Store(entries);
  if (!notifier_.Show(notice)) Debugger::Log("Notifications: \"" + notice.title + "\" could not be shown");
  return true;
}

int DesktopNotifications::DeliverDue() {
  const double now = Now();
  std::vector<ScheduledNotification> entries = schedule_.Load();
  std::vector<ScheduledNotification> due, kept;
  for (ScheduledNotification& entry : entries) {
    // Entries with a timer get extra time so the sweep doesn't race it. With a grace of 60, one
    // due at 1000 would be left until 1060, while one without a unit goes at 1000.
    const double late = entry.unit.empty() ? 0 : MISSED_TIMER_SECONDS;
    (entry.due + late <= now ? due : kept).push_back(std::move(entry));
  }
  if (due.empty()) return 0;
  // Off the schedule first: a crash while showing must not show them twice.
  schedule_.Store(kept);
  for (const ScheduledNotification& notice : due)
    if (!notifier_.Show(notice)) Debugger::Log("Notifications: \"" + notice.title + "\" could not be shown");
  return static_cast<int>(due.size());
}

}  // namespace Lumora
