/*
 * Runs the notify command on the same DesktopNotices the game uses. The arguments must match one
 * of three forms exactly, in both word and count. The exit code is 0 when the form was carried
 * out, 1 when --deliver does not succeed, and 2 with the usage text for anything else.
 */
#include "app/notify_tool.h"

#include <cstdio>
#include <ctime>

#include "app/desktop_notices.h"
#include "app/started_wall_clock.h"

namespace Lumora {
namespace {

constexpr char kUsage[] =
    "usage: lumora notify --deliver ID | --deliver-due | --list\n"
    "  --deliver ID    show one scheduled notification (what its user timer runs)\n"
    "  --deliver-due   show every scheduled notification whose time has come\n"
    "  --list          show what is scheduled\n";

std::string LocalTimeText(double unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  char text[32] = "?";
  // The text stays "?" when the time cannot be converted to a local date.
  if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

int RunNotifyTool(const std::vector<std::string>& args, const Settings& settings, const std::string& executable,
                  std::optional<double> now) {
  // Declared before notices, which receives a pointer to it, so the clock is destroyed after its
  // user.
  std::optional<StartedWallClock> clock;
  if (now) clock.emplace(*now);
  DesktopNotices notices(settings, executable, clock ? &*clock : nullptr);
  if (args.size() == 2 && args[0] == "--deliver") {
    if (notices.notifications.Deliver(args[1])) return 0;
    std::fprintf(stderr, "lumora notify: no scheduled notification %s\n", args[1].c_str());
    return 1;
  }
  if (args.size() == 1 && args[0] == "--deliver-due") {
    const int shown = notices.notifications.DeliverDue();
    if (settings.verbose) std::printf("%d due\n", shown);
    // Nothing being due is also a success; the count is printed only in verbose runs.
    return 0;
  }
  if (args.size() == 1 && args[0] == "--list") {
    for (const ScheduledNotification& entry : notices.notifications.List())
      std::printf("%s  %s  %s  %s — %s\n", LocalTimeText(entry.due).c_str(), entry.id.c_str(),
                  entry.unit.empty() ? "(schedule only)" : entry.unit.c_str(), entry.title.c_str(), entry.text.c_str());
    return 0;
  }
  // A known option with the wrong number of arguments, such as --deliver without an ID, ends here
  // too.
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace Lumora
