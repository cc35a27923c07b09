// Desktop notifications against a fake systemd-run and systemctl put first on PATH (each
// writes its arguments to a log and exits as told) and a fake notifier: nothing here reaches
// the real desktop, the user's timers or session.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/desktop/desktop_notifications.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

// Keeps what it was asked to show. With works set to false it reports failure and records nothing.
struct FakeNotifier final : DesktopNotifier {
  std::vector<ScheduledNotification> shown;
  bool works = true;
  bool Show(const ScheduledNotification& notice) override {
    if (works) shown.push_back(notice);
    return works;
  }
};

// Gives each test its own folder, fake tools, notifier and clock. Tests move time by changing now,
// and steer the tools through files in dir: "hold" keeps them from answering, "<tool>.status" sets
// the exit status, and "calls" collects the arguments of both, so their order relative to each
// other shows.
class DesktopNotificationsTest : public PrefsDirFixture {
 protected:
  // The base class goes first, because the paths here are built from its dir.
  void SetUp() override {
    PrefsDirFixture::SetUp();
    bin = dir / "bin";
    fs::create_directories(bin);
    for (const char* tool : {"systemd-run", "systemctl"}) {
      const fs::path script = bin / tool;
      // One line per call: the arguments, each in brackets; the exit status from a file. While
      // the file "hold" exists the tool does not answer (a slow user session).
      WriteFile(script, "#!/bin/sh\nwhile [ -f \"" + (dir / "hold").string() +
                            "\" ]; do sleep 0.01; done\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> \"" +
                            (dir / "calls").string() + "\"\necho >> \"" + (dir / "calls").string() +
                            "\"\nexit $(cat \"" + (dir / (std::string(tool) + ".status")).string() +
                            "\" 2>/dev/null || echo 0)\n");
      // The scripts need the execute bit to be found and run through PATH.
      fs::permissions(script, fs::perms::owner_all);
    }
    if (const char* path = getenv("PATH")) oldPath = path;
    // The fakes come first so they win over real tools of the same name. The old PATH stays behind
    // them because the scripts themselves call sleep and cat.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  }
  // PATH belongs to the whole process, so it is put back for the tests that follow.
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    PrefsDirFixture::TearDown();
  }
  // The clock captures this and reads now at each call, so a test can advance time after the
  // object is made. The notifier is the fixture's, which lets tests look at what was shown.
  DesktopNotifications Make(bool userTimers = true) {
    return DesktopNotifications({.dataDir = dir / "data",
                                 .executable = "/opt/lumora/bin/lumora",
                                 .userTimers = userTimers,
                                 .utcNow = [this] { return now; }},
                                notifier);
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(dir / "calls"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Call before Send, as the script reads the file when it runs. Without the file it exits with 0,
  // so the default is a systemd-run that succeeds.
  void SystemdAnswers(int status) const { WriteFile(dir / "systemd-run.status", std::to_string(status) + "\n"); }

  fs::path bin;
  std::string oldPath;
  FakeNotifier notifier;
  double now = 1'800'000'000;
};

TEST_F(DesktopNotificationsTest, EachNoticeBecomesAUserTimerStartedWithAnArgumentVector) {
  DesktopNotifications notifications = Make();
  // The $(...) and backquotes would be expanded if the text ever passed through a shell; the
  // checks below want it back unchanged.
  notifications.Send({.title = "Ruby gift", .text = "You got 5 free rubies; $(touch /tmp/x) `id`"}, 96 * 3600.0);
  // Waits for the tool calls asked for so far; reading the log before this could find it still
  // empty.
  notifications.Flush();
  const auto entries = notifications.List();
  ASSERT_EQ(entries.size(), 1u);
  const ScheduledNotification& entry = entries[0];
  EXPECT_EQ(entry.unit, "lumora-notify-" + entry.id);
  // 96 hours are 345600 seconds, so due is 1800345600. Whole numbers of this size are exact in a
  // double, which makes the plain comparison sound. The timer gets the same delay as --on-active.
  EXPECT_EQ(entry.due, now + 96 * 3600.0);
  EXPECT_EQ(entry.text, "You got 5 free rubies; $(touch /tmp/x) `id`");
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "[--user][--quiet][--collect][--on-active=345600][--unit=lumora-notify-" + entry.id +
                          "][--description=Lumora notification][--][/opt/lumora/bin/lumora][--data-dir][" +
                          (dir / "data").string() + "][notify][--deliver][" + entry.id + "]");
  // The timer carries only the id: the words travel through the schedule file.
  EXPECT_EQ(calls[0].find("rubies"), std::string::npos);
}

TEST_F(DesktopNotificationsTest, CancelAllStopsTheTimersItMadeAndEmptiesTheSchedule) {
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "A"}, 60);
  notifications.Send({.title = "B"}, 120);
  // Copied before the cancel, which empties the schedule and with it the unit names checked below.
  const auto entries = notifications.List();
  notifications.CancelAll();
  notifications.Flush();
  const auto calls = Calls();
  // Two starts, then two stops in the order the notices were sent.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[2], "[--user][--quiet][stop][" + entries[0].unit + ".timer]");
  EXPECT_EQ(calls[3], "[--user][--quiet][stop][" + entries[1].unit + ".timer]");
  EXPECT_TRUE(notifications.List().empty());
}

// The game asks for its notices as it is left and cancels them as it comes back: neither may
// wait for the user session, and a cancel asked before the timer was even started stops it.
TEST_F(DesktopNotificationsTest, SendAndCancelDoNotWaitForTheSessionAndKeepTheirOrder) {
  // Must exist before Send, so that systemd-run hangs from its first call.
  WriteFile(dir / "hold", "");
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "Later"}, 600);  // returns while systemd-run is held
  const auto entries = notifications.List();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].unit, "lumora-notify-" + entries[0].id);
  notifications.CancelAll();
  EXPECT_TRUE(notifications.List().empty());
  // The fake writes its line only once "hold" is gone, so an empty log means no call has finished
  // yet.
  EXPECT_TRUE(Calls().empty());
  // Has to come before Flush, which would otherwise wait on a tool that never ends.
  fs::remove(dir / "hold");
  notifications.Flush();
  const auto calls = Calls();
  // The start still runs although its notice was cancelled meanwhile, and the stop follows it. In
  // the other order the stop would find no timer and the notice would appear later.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].find("[--unit=" + entries[0].unit + "]"), std::string::npos);
  EXPECT_EQ(calls[1], "[--user][--quiet][stop][" + entries[0].unit + ".timer]");
}

TEST_F(DesktopNotificationsTest, WithoutAUserSystemdTheScheduleShowsWhatIsDue) {
  SystemdAnswers(1);
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "Soon"}, 3600);
  notifications.Send({.title = "Later"}, 7200);
  notifications.Flush();
  ASSERT_EQ(notifications.List().size(), 2u);
  // The failed start clears the unit, which marks the notice as one the schedule itself must show.
  EXPECT_TRUE(notifications.List()[0].unit.empty());
  EXPECT_EQ(notifications.DeliverDue(), 0);
  now += 3600;
  // Due counts from the exact second: at 3600 "Soon" is shown, while "Later" waits until 7200. The
  // next step moves the clock to 10800, past it.
  EXPECT_EQ(notifications.DeliverDue(), 1);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].title, "Soon");
  EXPECT_EQ(notifications.DeliverDue(), 0);  // shown once
  now += 7200;
  EXPECT_EQ(notifications.DeliverDue(), 1);
  EXPECT_TRUE(notifications.List().empty());
}

// Known at the start to have no user systemd, the notices start no program at all: sending,
// cancelling and the exit have nothing to wait for, and the schedule still shows what is due.
TEST_F(DesktopNotificationsTest, WhereNoUserSystemdAnswersNoTimerIsEvenAskedFor) {
  {
    DesktopNotifications notifications = Make(false);
    notifications.Send({.title = "Soon"}, 3600);
    notifications.Send({.title = "Later"}, 7200);
    ASSERT_EQ(notifications.List().size(), 2u);
    EXPECT_TRUE(notifications.List()[0].unit.empty());
    // Neither entry has a unit, so there is no timer to stop and systemctl isn't called either.
    notifications.CancelAll();
    notifications.Send({.title = "Again"}, 60);
    now += 60;
    EXPECT_EQ(notifications.DeliverDue(), 1);
  }
  // Checked after the block, so programs started by the destructor would show up as well.
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(notifier.shown.at(0).title, "Again");
}

// Ordinary files stand in for the sockets, so the check rests on the paths existing:
// systemd/private or bus under the runtime dir. A session bus address is enough by itself, and an
// empty one counts the same as an unset one.
TEST(UserSystemd, ReachableThroughTheSessionBusOrTheRuntimeDirsSockets) {
  const fs::path dir = fs::temp_directory_path() / "lumora_user_systemd_test";
  fs::remove_all(dir);
  fs::create_directories(dir / "none");
  fs::create_directories(dir / "private" / "systemd");
  fs::create_directories(dir / "bus");
  std::ofstream(dir / "private" / "systemd" / "private").put('\n');
  std::ofstream(dir / "bus" / "bus").put('\n');
  struct Case {
    std::string runtimeDir;
    const char* sessionBus;
    bool reachable;
  };
  for (const Case& c : {Case{"", nullptr, false}, Case{"", "", false}, Case{(dir / "none").string(), nullptr, false},
                        Case{(dir / "missing").string(), "", false}, Case{"", "unix:path=/run/user/1000/bus", true},
                        Case{(dir / "private").string(), nullptr, true}, Case{(dir / "bus").string(), nullptr, true}}) {
    EXPECT_EQ(UserSystemdReachable(c.runtimeDir.c_str(), c.sessionBus), c.reachable)
        << c.runtimeDir << " / " << (c.sessionBus ? c.sessionBus : "(unset)");
  }
  fs::remove_all(dir);
}

TEST_F(DesktopNotificationsTest, ATimersNoticeIsLeftToItUnlessItWasLost) {
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "Timed"}, 60);
  // One second past due. A notice with a unit is given MISSED_TIMER_SECONDS of grace so that it
  // isn't shown twice, by its timer and by the schedule.
  now += 61;
  EXPECT_EQ(notifications.DeliverDue(), 0);  // its timer is about to show it
  now += DesktopNotifications::MISSED_TIMER_SECONDS;
  EXPECT_EQ(notifications.DeliverDue(), 1);  // the timer went (a reboot): the schedule shows it
}

TEST_F(DesktopNotificationsTest, DeliverShowsOneByIdOnce) {
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "One"}, 60);
  notifications.Send({.title = "Two"}, 60);
  const std::string id = notifications.List()[1].id;
  // Deliver goes by id alone: the 60 seconds haven't passed, yet the notice is shown. Taking the
  // second of two with the same due time proves that the id picks it.
  EXPECT_TRUE(notifications.Deliver(id));
  EXPECT_FALSE(notifications.Deliver(id));
  EXPECT_FALSE(notifications.Deliver("no-such-id"));
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].title, "Two");
  EXPECT_EQ(notifications.List().size(), 1u);
}

TEST_F(DesktopNotificationsTest, ANoticeThatCannotBeShownIsLoggedAndGone) {
  notifier.works = false;
  DesktopNotifications notifications = Make();
  notifications.Send({.title = "Nowhere"}, 60);
  // True means the entry was found and taken out, not that anyone saw it. A notice that fails
  // isn't kept for another try.
  EXPECT_TRUE(notifications.Deliver(notifications.List()[0].id));
  EXPECT_TRUE(notifications.List().empty());
  bool logged = false;
  for (const std::string& line : logs) logged = logged || line.find("could not be shown") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleReadsEmptyAndIsReplacedWhole) {
  fs::create_directories(dir / "data");
  // Cut off in the middle of a value, as a write that stopped halfway would leave it.
  WriteFile(dir / "data" / "notifications.json", "[{\"id\": \"x\", tru");
  DesktopNotifications notifications = Make();
  EXPECT_TRUE(notifications.List().empty());
  notifications.Send({.title = "Fresh"}, 60);
  EXPECT_EQ(notifications.List().size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "data" / "notifications.json.tmp"));
}

TEST_F(DesktopNotificationsTest, FieldsOfTheWrongTypeAreReadAsMissingNotAsAFailure) {
  fs::create_directories(dir / "data");
  // Three elements, one of which survives. An id that isn't a string drops its entry, and so does
  // the bare 3, which isn't an object. In "a" the array title and the null unit become empty
  // strings and the text "soon" becomes a due of 0.
  WriteFile(dir / "data" / "notifications.json",
            "[{\"id\": 7, \"title\": \"no id\"}, {\"id\": \"a\", \"title\": [1], \"text\": \"t\", \"due\": \"soon\", "
            "\"unit\": null}, 3]");
  const std::vector<ScheduledNotification> entries = Make().List();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, "a");
  EXPECT_EQ(entries[0].title, "");
  EXPECT_EQ(entries[0].text, "t");
  EXPECT_EQ(entries[0].due, 0);
  EXPECT_EQ(entries[0].unit, "");
}

TEST_F(DesktopNotificationsTest, ATextThatIsNotUtf8IsKeptWithAReplacementCharacter) {
  DesktopNotifications notifications = Make();
  // The byte 0xFF can't occur in UTF-8, which JSON text requires. It comes back as U+FFFD, the
  // three bytes EF BF BD, and the rest of the title is kept.
  notifications.Send({.title = "Ruby \xff gift", .text = "ok"}, 60);
  const std::vector<ScheduledNotification> entries = notifications.List();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].title, "Ruby \xEF\xBF\xBD gift");
}

}  // namespace
}  // namespace Lumora
