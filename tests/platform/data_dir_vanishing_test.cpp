// A data dir removed under a running game (a cleaner, an unmounted disk come back empty), or
// its save file replaced: at the next save the store notices, says so, makes the folder
// again, takes its lock back and writes everything it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/data_dir_lock.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/portable/game_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

class DataDirVanishingTest : public PrefsDirFixture {
 protected:
  void OpenGame() {
    settings.dataDir = dir / "data";
    ASSERT_EQ(OpenGameStore(settings, store), std::nullopt);
    for (int win = 0; win < 400; ++win) store->SetInt("win_" + std::to_string(win), win);
    store->SetInt("unlocked_level", 7);
  }
  // What another process opening the folder finds on disk.
  int OnDisk(const std::string& key) const {
    SqlitePrefsStore reader(settings.dataDir);
    return reader.GetInt(key, -1);
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : logs)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Settings settings;
  std::unique_ptr<PrefsStore> store;
};

TEST_F(DataDirVanishingTest, AFolderRemovedMidRunIsMadeAgainWithEverythingInItAndLocked) {
  OpenGame();
  fs::remove_all(settings.dataDir);
  store->SetInt("unlocked_level", 8);  // the next win
  store->Save();                       // the next screen
  EXPECT_TRUE(store->WriteProblem().empty()) << store->WriteProblem();
  EXPECT_TRUE(Logged("was removed")) << "the log says what happened";
  std::string error;
  EXPECT_FALSE(DataDirLock::TryAcquire(settings.dataDir, error).has_value()) << "a second copy is kept out";
  EXPECT_EQ(OnDisk("unlocked_level"), 8);
  EXPECT_EQ(OnDisk("win_0"), 0);
  EXPECT_EQ(OnDisk("win_399"), 399);
}

TEST_F(DataDirVanishingTest, ASaveFileReplacedUnderTheGameIsWrittenWhole) {
  OpenGame();
  store->Save();
  // Another file put in its place (a backup restored by hand, a sync tool).
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(settings.dataDir / (std::string("prefs.db") + suffix));
  {
    SqlitePrefsStore other(dir / "elsewhere");
    other.SetInt("unlocked_level", 2);
  }
  fs::rename(dir / "elsewhere" / "prefs.db", settings.dataDir / "prefs.db");
  store->Save();
  EXPECT_TRUE(Logged("was replaced"));
  EXPECT_EQ(OnDisk("unlocked_level"), 7);
  EXPECT_EQ(OnDisk("win_123"), 123);
}

TEST_F(DataDirVanishingTest, ASecondCopyStartedWhileTheFolderWasGoneKeepsItUntilItQuits) {
  OpenGame();
  fs::remove_all(settings.dataDir);
  // Another copy of the game starts on the same path meanwhile: it makes the folder, takes
  // its lock and saves a fresh start.
  fs::create_directories(settings.dataDir);
  std::string error;
  std::optional<DataDirLock> second = DataDirLock::TryAcquire(settings.dataDir, error);
  ASSERT_TRUE(second.has_value()) << error;
  { SqlitePrefsStore(settings.dataDir).SetInt("unlocked_level", 2); }
  store->SetInt("unlocked_level", 8);
  store->Save();
  EXPECT_EQ(store->WriteProblem(), "Progress cannot be saved: another copy of the game is using the save folder");
  EXPECT_EQ(OnDisk("unlocked_level"), 2);  // the other copy's save is left alone
  EXPECT_EQ(store->GetInt("unlocked_level"), 8);
  second.reset();  // it quits
  store->Save();
  EXPECT_EQ(store->WriteProblem(), "");
  EXPECT_EQ(OnDisk("unlocked_level"), 8);
  EXPECT_EQ(OnDisk("win_399"), 399);
  EXPECT_FALSE(DataDirLock::TryAcquire(settings.dataDir, error).has_value()) << "the lock is the first copy's again";
}

}  // namespace
}  // namespace Lumora
