// Several `lumora notify --deliver-due` runs at the same moment over one schedule (a cron
// line and two timers firing together): every due notice is shown exactly once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/desktop_notifications.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

constexpr double kNow = 1'790'000'000;
constexpr int kDue = 200;
constexpr int kProcesses = 3;

// Writes the id of each notice it shows to a pipe the test reads (one short write each, so
// lines from several processes never mix).
struct PipeNotifier final : DesktopNotifier {
  int out = -1;
  bool Show(const ScheduledNotification& notice) override {
    const std::string line = notice.id + "\n";
    return write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
};

class NotifyConcurrencyTest : public PrefsDirFixture {
 protected:
  void ScheduleDue() const {
    std::vector<ScheduledNotification> entries;
    for (int i = 0; i < kDue; ++i)
      entries.push_back({.id = "n" + std::to_string(i),
                         .title = "Ruby gift",
                         .text = "You got 5 free rubies",
                         .due = kNow - 60,
                         .unit = ""});
    ASSERT_TRUE(NotificationSchedule(dir).Store(entries));
  }

  // Starts the runs together (each waits for the go pipe to close) and counts what they show.
  std::map<std::string, int> DeliverConcurrently() const {
    int shown[2], go[2];
    if (pipe(shown) != 0 || pipe(go) != 0) return {};
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
      const pid_t child = fork();
      if (child == 0) {
        close(shown[0]);
        close(go[1]);
        char byte;
        while (read(go[0], &byte, 1) > 0) {}
        PipeNotifier notifier;
        notifier.out = shown[1];
        DesktopNotifications notices({.dataDir = dir, .utcNow = [] { return kNow; }}, notifier);
        notices.DeliverDue();
        _exit(0);
      }
      children.push_back(child);
    }
    close(shown[1]);
    close(go[0]);
    close(go[1]);
    std::map<std::string, int> counts;
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(shown[0], buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        ++counts[pending.substr(0, end)];
    }
    close(shown[0]);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    return counts;
  }
};

TEST_F(NotifyConcurrencyTest, ThreeRunsAtOnceShowEachDueNoticeOnce) {
  for (int round = 0; round < 10; ++round) {
    ScheduleDue();
    const std::map<std::string, int> counts = DeliverConcurrently();
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(kDue)) << "round " << round;
    for (const auto& [id, times] : counts) ASSERT_EQ(times, 1) << id << " in round " << round;
    EXPECT_TRUE(NotificationSchedule(dir).Load().empty());
  }
}

}  // namespace
}  // namespace Lumora
