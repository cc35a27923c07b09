#pragma once
// The run's desktop notifications: the schedule in the data dir, user timers that start this
// executable, and libnotify to show them (its Play starts the game on the same data dir).
#include <filesystem>
#include <string>

#include "config/settings.h"
#include "engine/wall_clock.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/libnotify_notifier.h"

namespace Lumora {

struct DesktopNotices {
  // With `clock` (a run under --now), the notices' times are on it, as the absences are.
  DesktopNotices(const Settings& settings, const std::string& executable, const WallClock* clock = nullptr);

  // The running program's own path (what a timer must start), else `fallback`.
  static std::string ThisExecutable(const std::string& fallback);
  // Shows what came due while the game was closed, from a process of its own (a shown
  // notice waits a while for its Play), so the game's start never waits.
  void DeliverDueApart() const;

  std::string executable;
  std::filesystem::path dataDir;
  LibnotifyNotifier notifier;
  DesktopNotifications notifications;
};

}  // namespace Lumora
