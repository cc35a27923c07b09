// A save the disk will not let the game write: the game plays on from memory with the
// message, reads what was saved, and writes it all as soon as the file takes writes again.
// Permissions bind only an unprivileged process, so each run is a child that gives up root
// first (when the suite runs as root).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"
#include "support/killed_run.h"

namespace Lumora {
namespace {

constexpr uid_t kNobody = 65534;

class SqliteReadOnlyTest : public PrefsDirFixture {
 protected:
  // A saved game in the data dir: 77 rubies.
  void SaveAGame() const {
    SqlitePrefsStore store(dir);
    store.SetInt("coins", 77);
  }
  // Hands the data dir to the unprivileged user the child becomes.
  void GiveAway() const {
    if (geteuid() != 0) return;
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown((dir / "prefs.db").c_str(), kNobody, kNobody), 0);
  }
  // Runs `work` in a child without root; true when it ran to its end.
  static bool RunUnprivileged(const std::function<void(const LumoraTest::Report&)>& work, std::vector<int>& reported) {
    const LumoraTest::KilledRun run = LumoraTest::RunKilled([&](const LumoraTest::Report& report) {
      if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
      work(report);
      LumoraTest::KillHere();
    });
    reported = run.reported;
    return run.killed;
  }
};

TEST_F(SqliteReadOnlyTest, AReadOnlySaveFileIsWrittenOnceItTakesWritesAgain) {
  SaveAGame();
  GiveAway();
  ASSERT_EQ(chmod((dir / "prefs.db").c_str(), 0444), 0);
  std::vector<int> reported;
  ASSERT_TRUE(RunUnprivileged(
      [&](const LumoraTest::Report& report) {
        SqlitePrefsStore store(dir);
        store.SetInt("coins", 80);
        store.Save();
        report(store.WriteProblem().empty() ? 0 : 1);
        report(store.GetInt("coins"));
        chmod((dir / "prefs.db").c_str(), 0644);  // the player fixes the permissions
        store.SetInt("unlocked_level", 3);
        store.Save();
        report(store.WriteProblem().empty() ? 0 : 1);
      },
      reported));
  ASSERT_EQ(reported, (std::vector<int>{1, 80, 0})) << "refused, kept in memory, then written";
  SqlitePrefsStore onDisk(dir);
  EXPECT_EQ(onDisk.GetInt("coins"), 80);
  EXPECT_EQ(onDisk.GetInt("unlocked_level"), 3);
}

TEST_F(SqliteReadOnlyTest, AReadOnlyDataFolderPlaysOnFromMemoryWithTheSavedData) {
  SaveAGame();
  ASSERT_EQ(chmod((dir / "prefs.db").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  std::vector<int> reported;
  ASSERT_TRUE(RunUnprivileged(
      [&](const LumoraTest::Report& report) {
        SqlitePrefsStore store(dir);  // never throws
        report(store.GetInt("coins"));
        report(store.WriteProblem().find("read-only") != std::string::npos ? 1 : 0);
        store.SetInt("coins", 90);
        report(store.GetInt("coins"));
      },
      reported));
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(reported, (std::vector<int>{77, 1, 90}));
}

// A run killed before its journal was copied back leaves its last commits beside the file.
TEST_F(SqliteReadOnlyTest, AReadOnlyDataFolderReadsTheCommitsLeftInTheJournal) {
  SaveAGame();
  ASSERT_TRUE(LumoraTest::RunKilled([&](const LumoraTest::Report&) {
                SqlitePrefsStore store(dir);
                store.SetInt("coins", 88);
                LumoraTest::KillHere();
              }).killed);
  ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
  GiveAway();
  fs::remove(dir / "prefs.db-shm");  // its index is not kept (another machine's copy of the folder)
  for (const char* file : {"prefs.db", "prefs.db-wal"}) {
    if (fs::exists(dir / file)) {
      ASSERT_EQ(chmod((dir / file).c_str(), 0444), 0);
    }
  }
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  std::vector<int> reported;
  ASSERT_TRUE(RunUnprivileged([&](const LumoraTest::Report& report) { report(SqlitePrefsStore(dir).GetInt("coins")); },
                              reported));
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(reported, (std::vector<int>{88}));
}

}  // namespace
}  // namespace Lumora
