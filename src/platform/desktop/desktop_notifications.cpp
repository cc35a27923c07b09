/*
 * Keeps each notice in a schedule shared between processes and, with user timers on, pairs it with
 * a systemd timer that starts the program again to deliver it. Send stores the entry and then
 * queues the timer's start; Deliver and DeliverDue take entries off before showing them; CancelAll
 * empties the schedule and then queues the stops. Each change loads, edits and stores the schedule
 * under the mutex and then the file lock. The id ties together the entry, the unit's name and the
 * command line that delivers it.
 */
#include "platform/desktop/desktop_notifications.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/debugger.h"
#include "platform/desktop/exclusive_file_lock.h"
#include "platform/desktop/process_run.h"

namespace Lumora {

// A session bus address is taken at its word; without one, either socket in the runtime dir is
// enough. The error_code overloads make a folder that cannot be read count as having no socket,
// where the others would throw.
bool UserSystemdReachable(const char* runtimeDir, const char* sessionBus) {
  if (sessionBus && *sessionBus) return true;
  if (!runtimeDir || !*runtimeDir) return false;
  std::error_code ec;
  const std::filesystem::path dir(runtimeDir);
  return std::filesystem::exists(dir / "systemd" / "private", ec) || std::filesystem::exists(dir / "bus", ec);
}

DesktopNotifications::DesktopNotifications(Options options, DesktopNotifier& notifier)
    : options_(std::move(options)), notifier_(notifier), schedule_(options_.dataDir) {}

std::filesystem::path DesktopNotifications::ScheduleLockFile() const { return schedule_.path().string() + ".lock"; }

double DesktopNotifications::Now() const {
  if (options_.utcNow) return options_.utcNow();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string DesktopNotifications::NewId() {
  // Unique across runs (time and process) and within one (a counter); unit-name safe.
  char id[48];
  // The time goes in as milliseconds, all three parts in hex: 1700000000.5 s, process 4660 and the
  // first notice give "18bcfe569f4-1234-1".
  std::snprintf(id, sizeof id, "%llx-%x-%x", static_cast<unsigned long long>(Now() * 1000),
                static_cast<unsigned>(getpid()), ++sent_);
  return id;
}

bool DesktopNotifications::StartTimer(const std::string& unit, double delaySeconds, const std::string& id) const {
  // Whole seconds, and at least one: 0 and 0.2 both become 1, and 2.5 becomes 3.
  const long seconds = std::max(1L, std::lround(delaySeconds));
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
  // Success means that the timer was accepted, not that the notice was shown.
  return RunAndWait(argv) == 0;
}

void DesktopNotifications::Send(const LocalNotification& notification, double delaySeconds) {
  // NaN, infinite and negative delays mean now. This keeps `due` comparable with the clock and
  // gives lround a finite number.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  // The unit is named as asked for; the worker takes it off the entry again if the timer
  // cannot be started, so the schedule then shows the notice itself.
  const std::string id = NewId();
  const ScheduledNotification entry{.id = id,
                                    .title = notification.title,
                                    .text = notification.text,
                                    .due = Now() + delaySeconds,
                                    .unit = options_.userTimers ? UNIT_PREFIX + id : std::string()};
  {
    std::lock_guard lock(scheduleMutex_);
    const ExclusiveFileLock shared(ScheduleLockFile());
    std::vector<ScheduledNotification> entries = schedule_.Load();
    entries.push_back(entry);
    if (!schedule_.Store(entries)) Debugger::Log("Notifications: \"" + entry.title + "\" was not kept");
  }
  if (!options_.userTimers) return;
  // Queued only after the entry is stored: a timer of one second could otherwise run Deliver
  // before its id is on the schedule.
  timers_.Post([this, unit = entry.unit, delaySeconds, id = entry.id] {
    if (!StartTimer(unit, delaySeconds, id)) ForgetUnit(id);
  });
}

void DesktopNotifications::ForgetUnit(const std::string& id) {
  std::lock_guard lock(scheduleMutex_);
  const ExclusiveFileLock shared(ScheduleLockFile());
  std::vector<ScheduledNotification> entries = schedule_.Load();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
  if (found == entries.end()) return;  // cancelled or delivered meanwhile
  found->unit.clear();
  schedule_.Store(entries);
}

void DesktopNotifications::CancelAll() {
  std::vector<ScheduledNotification> entries;
  {
    std::lock_guard lock(scheduleMutex_);
    const ExclusiveFileLock shared(ScheduleLockFile());
    // Kept past the clearing, because the unit names are needed for the stops below. Entries with
    // no unit, or with a name lacking UNIT_PREFIX, get no stop, so a name read from the schedule
    // cannot stop some other unit.
    entries = schedule_.Load();
    schedule_.Store({});
  }
  if (!options_.userTimers) return;
  // Queued after the starts asked for before, so each stop finds its timer started.
  for (const ScheduledNotification& entry : entries)
    if (!entry.unit.empty() && entry.unit.starts_with(UNIT_PREFIX))
      timers_.Post([this, unit = entry.unit] {
        // Stops the timer and not the service of the same name, so a delivery already running is
        // left to finish.
        RunAndWait({options_.systemctl, "--user", "--quiet", "stop", unit + ".timer"});
      });
}

std::vector<ScheduledNotification> DesktopNotifications::List() const {
  std::lock_guard lock(scheduleMutex_);
  const ExclusiveFileLock shared(ScheduleLockFile());
  return schedule_.Load();
}

bool DesktopNotifications::Deliver(const std::string& id) {
  ScheduledNotification notice;
  {
    std::lock_guard lock(scheduleMutex_);
    const ExclusiveFileLock shared(ScheduleLockFile());
    std::vector<ScheduledNotification> entries = schedule_.Load();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
    // Cancelled, or already taken by another process. Whoever removes the entry under the lock is
    // the one that shows it.
    if (found == entries.end()) return false;
    notice = *found;
    entries.erase(found);
    schedule_.Store(entries);
  }
  // Both locks are released by now, so a slow notifier does not hold up other users of the
  // schedule. A notice that fails to show is logged but not put back, and still counts as
  // delivered.
  if (!notifier_.Show(notice)) Debugger::Log("Notifications: \"" + notice.title + "\" could not be shown");
  return true;
}

int DesktopNotifications::DeliverDue() {
  const double now = Now();
  std::vector<ScheduledNotification> due;
  {
    std::lock_guard lock(scheduleMutex_);
    const ExclusiveFileLock shared(ScheduleLockFile());
    std::vector<ScheduledNotification> kept = schedule_.Load();
    due = TakeDue(kept, now, MISSED_TIMER_SECONDS);
    // Nothing was taken, so the schedule need not be written again.
    if (due.empty()) return 0;
    // Off the schedule first: a crash while showing must not show them twice.
    schedule_.Store(kept);
  }
  for (const ScheduledNotification& notice : due)
    if (!notifier_.Show(notice)) Debugger::Log("Notifications: \"" + notice.title + "\" could not be shown");
  // Counts the notices taken off the schedule, including those that could not be shown.
  return static_cast<int>(due.size());
}

}  // namespace Lumora
