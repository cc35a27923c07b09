// A save fits wherever its data fits: on a disk with room for the data but not for a large
// journal, every level of a long run is saved. The disk's size is a file size limit
// (RLIMIT_FSIZE) set in a child process, so the test needs no mount.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"
#include "support/killed_run.h"

namespace Lumora {
namespace {

constexpr int kLevels = 300;
constexpr rlim_t kDiskBytes = 512 * 1024;

// What a won level writes: its wheel and hint rows, the frontier and counters in one batch,
// then the board's progress cleared; about 57 KB for the whole run.
std::string LevelKey(int n) {
  return std::to_string(n / 90) + "_" + std::to_string(n / 18 % 5) + "_" + std::to_string(n % 18);
}

void SaveLevel(SqlitePrefsStore& store, int n) {
  const std::string level = LevelKey(n);
  store.SetString("pan_word_indexes_v2_" + level, "3|0|5|1|4|2|6");
  store.SetInt("numhint_used_" + level, n % 3);
  store.SetString("level_progress", std::string(120, static_cast<char>('0' + n % 10)));
  store.BeginBatch();
  store.SetInt("unlocked_level", n + 1);
  store.SetInt("TotalLevelsCrossedTillNow", n + 1);
  store.SetString("coins", "AAAAAAAAAAAAAAAAAAAAAA==" + std::to_string(n));
  store.DeleteKey("level_progress");
  store.EndBatch();
  store.SaveInBackground();
  // A level takes a while to play: the journal's worker has its turn before the next one.
  if (SqliteJournalWorker* worker = store.journalWorker()) worker->WaitUntilIdle();
}

using SqliteSmallDiskTest = PrefsDirFixture;

TEST_F(SqliteSmallDiskTest, ARunOfThreeHundredLevelsIsSavedWithinHalfAMebibyte) {
  const LumoraTest::KilledRun run = LumoraTest::RunKilled([&](const LumoraTest::Report& report) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
    const rlimit limit{kDiskBytes, kDiskBytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    SqlitePrefsStore store(dir);
    int savedInTime = 0;
    for (int n = 0; n < kLevels; ++n) {
      SaveLevel(store, n);
      if (store.WriteProblem().empty()) ++savedInTime;
    }
    report(savedInTime);
    LumoraTest::KillHere();
  });
  ASSERT_TRUE(run.killed);
  ASSERT_EQ(run.reported.size(), 1u);
  EXPECT_EQ(run.reported[0], kLevels) << "levels whose save went through at once";
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetInt("unlocked_level"), kLevels);
  for (int n = 0; n < kLevels; ++n) ASSERT_EQ(store.GetInt("numhint_used_" + LevelKey(n), -1), n % 3) << n;
  EXPECT_FALSE(store.HasKey("level_progress"));
}

}  // namespace
}  // namespace Lumora
