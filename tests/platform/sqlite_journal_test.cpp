// The preference journal: Save() syncs it without copying it back; the worker copies it back
// once it has grown; closing leaves only the database file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

using SqliteJournalTest = PrefsDirFixture;

// The value of `key` in the database file alone, as a scratch copy without the journal reads it.
std::string InDatabaseFileAlone(const fs::path& dir, const std::string& key) {
  const fs::path copy = dir / "alone";
  fs::create_directories(copy);
  fs::copy_file(dir / SqlitePrefsStore::kFileName, copy / SqlitePrefsStore::kFileName,
                fs::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  std::string value = "<absent>";
  if (sqlite3_open_v2((copy / SqlitePrefsStore::kFileName).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key=?1", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(db);
  fs::remove_all(copy);
  return value;
}

TEST_F(SqliteJournalTest, SaveSyncsTheJournalWithoutCopyingItBack) {
  SqlitePrefsStore store(dir);
  store.SetString("first", "one");
  store.Save();
  EXPECT_EQ(InDatabaseFileAlone(dir, "first"), "<absent>");    // still only in the journal
  EXPECT_EQ(store.journalWorker(), nullptr);                   // a small journal waits
  EXPECT_EQ(SqlitePrefsStore(dir).GetString("first"), "one");  // but it is committed and read back
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SqliteJournalTest, AGrownJournalIsCopiedBackByTheWorker) {
  SqlitePrefsStore store(dir);
  // Each commit of a row this long adds at least one page to the journal.
  const std::string longValue(3000, 'v');
  for (int i = 0; !store.journalWorker() && i < 4 * SqlitePrefsStore::kCheckpointPages; ++i) {
    store.SetString("key" + std::to_string(i), longValue + std::to_string(i));
    // Until then nothing was copied back: the writer's commits leave the journal alone.
    if (i == 50) {
      EXPECT_EQ(InDatabaseFileAlone(dir, "key0"), "<absent>");
    }
  }
  ASSERT_NE(store.journalWorker(), nullptr)
      << "the journal never reached " << SqlitePrefsStore::kCheckpointPages << " pages";
  store.journalWorker()->WaitUntilIdle();
  EXPECT_GE(store.journalWorker()->CompletedCount(), 1);
  EXPECT_EQ(InDatabaseFileAlone(dir, "key0"), longValue + "0");
  // The writer goes on while the journal restarts over the copied pages.
  store.SetString("after", "still written");
  EXPECT_EQ(store.journalWorker()->TakeProblem(), "");
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SqliteJournalTest, ClosingLeavesEverythingInTheDatabaseFile) {
  {
    SqlitePrefsStore store(dir);
    const std::string longValue(3000, 'w');
    for (int i = 0; !store.journalWorker() && i < 4 * SqlitePrefsStore::kCheckpointPages; ++i) {
      store.SetString("key" + std::to_string(i), longValue);
    }
    ASSERT_NE(store.journalWorker(), nullptr);
    store.SetString("last", "written while the worker may still copy");
  }
  EXPECT_FALSE(fs::exists(dir / (std::string(SqlitePrefsStore::kFileName) + "-wal")));
  EXPECT_EQ(InDatabaseFileAlone(dir, "last"), "written while the worker may still copy");
  EXPECT_EQ(SqlitePrefsStore(dir).GetString("last"), "written while the worker may still copy");
}

}  // namespace
}  // namespace Lumora
