#pragma once
// Local notifications on a Linux desktop. Each notice is kept in the data dir's schedule and,
// when the user's systemd answers, also handed to a transient user timer that starts
// `lumora notify --deliver ID` at its time, so it appears with the game closed. Without a user
// systemd the schedule alone holds it: the next start and `lumora notify --deliver-due` (a
// cron line) show what is due. Programs are started with argument vectors, never a shell.
// Starting and stopping timers (a process each, some tens of milliseconds) happens on a worker,
// in order, so the game's frame does not wait for it when it leaves or comes back; the schedule
// is written at once, and the worker finishes what is queued before the game exits.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/local_notifications.h"
#include "engine/serial_worker.h"
#include "platform/portable/notification_schedule.h"

namespace Lumora {

// Puts one notice on the desktop; false when it could not be shown.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual bool Show(const ScheduledNotification& notice) = 0;
};

// Whether `systemd-run --user` could reach the user's systemd, from the environment that
// tells it where to look: XDG_RUNTIME_DIR (its private socket or the user bus in it) or
// DBUS_SESSION_BUS_ADDRESS. Without either it fails every time, some tens of milliseconds each.
bool UserSystemdReachable(const char* runtimeDir, const char* sessionBus);

class DesktopNotifications final : public LocalNotifications {
 public:
  static constexpr char UNIT_PREFIX[] = "lumora-notify-";
  // A notice a timer should have shown this long ago was lost with it (a reboot, a logout).
  static constexpr double MISSED_TIMER_SECONDS = 60;

  struct Options {
    std::filesystem::path dataDir;
    std::string executable = "lumora";  // the game, as a timer starts it
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
    // False where no user systemd answers (UserSystemdReachable): no timer is asked for, and
    // the schedule alone holds each notice, with no program started at all.
    bool userTimers = true;
    std::function<double()> utcNow;  // Unix seconds; unset, the system clock
  };

  DesktopNotifications(Options options, DesktopNotifier& notifier);

  void Send(const LocalNotification& notification, double delaySeconds) override;
  void CancelAll() override;

  // Shows one scheduled notice and takes it off the schedule; false when it is not there.
  bool Deliver(const std::string& id);
  // Shows every notice whose time has come; how many were due.
  int DeliverDue();
  std::vector<ScheduledNotification> List() const;
  // Blocks until the timers asked for so far are started or stopped (tests, tools).
  void Flush() { timers_.Flush(); }

 private:
  double Now() const;
  std::string NewId();
  bool StartTimer(const std::string& unit, double delaySeconds, const std::string& id) const;
  void ForgetUnit(const std::string& id);  // its timer could not be started

  Options options_;
  DesktopNotifier& notifier_;
  // Each read-change-write of the schedule holds the mutex (this process's two threads) and
  // then the schedule's file lock (other processes: `lumora notify` runs, another game).
  std::filesystem::path ScheduleLockFile() const;
  mutable std::mutex scheduleMutex_;
  NotificationSchedule schedule_;
  unsigned sent_ = 0;
  SerialWorker timers_;  // last: it finishes its jobs while everything they use still exists
};

}  // namespace Lumora
