/*
 * Prepares the desktop's notices for one run and, when asked, starts a separate process of this
 * program to deliver the due ones. The notifier and the schedule are given the same executable and
 * data folder.
 */
#include "app/desktop_notices.h"

#include <cstdlib>
#include <functional>
#include <system_error>

#include "platform/desktop/xdg_url_opener.h"

namespace Lumora {

// Members initialise in the order the class declares them, so executable and dataDir must come
// before the two that read them. A non-null clock is captured by pointer and must outlive the
// calls to utcNow.
DesktopNotices::DesktopNotices(const Settings& settings, const std::string& exe, const WallClock* clock)
    : executable(ThisExecutable(exe)),
      dataDir(std::filesystem::absolute(settings.dataDir)),
      notifier({executable, "--data-dir", dataDir.string()}),
      // Asked once a run: without a user systemd every timer would be a process that fails.
      notifications(
          {.dataDir = dataDir,
           .executable = executable,
           .userTimers = UserSystemdReachable(std::getenv("XDG_RUNTIME_DIR"), std::getenv("DBUS_SESSION_BUS_ADDRESS")),
           .utcNow =
               clock ? std::function<double()>([clock] { return clock->UnixSeconds(); }) : std::function<double()>()},
          notifier) {}

std::string DesktopNotices::ThisExecutable(const std::string& fallback) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? fallback : self.string();
}

// The data folder is passed on because the new process would otherwise use the default one.
void DesktopNotices::DeliverDueApart() const {
  if (notifications.List().empty()) return;
  XdgUrlOpener::SpawnDetached({executable, "--data-dir", dataDir.string(), "notify", "--deliver-due"});
}

}  // namespace Lumora
