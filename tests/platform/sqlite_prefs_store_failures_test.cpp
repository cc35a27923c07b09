// The store under refused writes and damaged files: the game keeps its values, is told
// once, and nothing that can be saved is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>

#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

using SqlitePrefsStoreFailureTest = PrefsDirFixture;

// Counts the player-facing notices the store raises.
struct ProblemListener {
  // The callback captures this, so a listener must stay where it was built. Declared before the
  // store, it hears notices raised while the store opens and is unsubscribed only after the store
  // is gone.
  ProblemListener() {
    token = PrefsStore::WriteProblemChanged().Subscribe([this](const std::string& text) { heard.push_back(text); });
  }
  ~ProblemListener() { PrefsStore::WriteProblemChanged().Unsubscribe(token); }
  std::vector<std::string> heard;
  Action<const std::string&>::Token token;
};

// Goes through its own SQLite connection, past the store's checks. The ASSERT returns from this
// helper alone, so the calling test runs on after a failed open.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Opening for both reading and writing keeps the existing contents, so exactly one byte changes.
// Call it with no store open on the file.
void PatchByte(const fs::path& file, std::streamoff offset, char value) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.put(value);
}

TEST_F(SqlitePrefsStoreFailureTest, AFullDiskKeepsValuesInMemoryAndWritesThemWhenSpaceComesBack) {
  ProblemListener listener;
  SqlitePrefsStore store(dir);
  store.SetInt("unlocked_level", 3);
  store.ExecForTest("PRAGMA max_page_count=2");  // the file is already that size: no page more fits
  // At 4096 bytes a page, 20000 characters need about five pages, so this value cannot fit under
  // the limit of two.
  const std::string big(20000, 'w');
  EXPECT_NO_THROW(store.SetString("level_progress", big));
  EXPECT_NO_THROW(store.SetInt("unlocked_level", 4));
  EXPECT_NO_THROW(store.SetString("extra_words_0_0_4", big + "x"));
  EXPECT_EQ(store.WriteProblem(), "Progress cannot be saved: the disk is full");
  // Three refused writes give one notice because the listener is told when the text changes, not
  // at each failure. The end of the problem is a change too, and arrives as an empty string.
  ASSERT_EQ(listener.heard, std::vector<std::string>{"Progress cannot be saved: the disk is full"});  // once
  EXPECT_EQ(store.GetInt("unlocked_level"), 4);
  EXPECT_EQ(store.GetString("level_progress"), big);
  EXPECT_NO_THROW(store.Save());

  store.ExecForTest("PRAGMA max_page_count=100000");
  store.Save();  // the retry
  EXPECT_EQ(store.WriteProblem(), "");
  EXPECT_EQ(listener.heard.back(), "");
  EXPECT_EQ(store.PendingCount(), 0u);
  // The first store is still open, so only a second one shows what reached the file rather than
  // what is held in memory.
  SqlitePrefsStore reopened(dir);
  EXPECT_EQ(reopened.GetInt("unlocked_level"), 4);
  EXPECT_EQ(reopened.GetString("level_progress"), big);
  EXPECT_EQ(reopened.GetString("extra_words_0_0_4"), big + "x");
}

TEST_F(SqlitePrefsStoreFailureTest, AHeaderThatMakesTheFileReadOnlyNeitherThrowsNorLosesReads) {
  { SqlitePrefsStore(dir).SetInt("coins", 70); }
  // Byte 18 governs writing and byte 19 reading. With 19 untouched the saved 70 can still be read,
  // while every write is refused.
  PatchByte(dir / "prefs.db", 18, 3);  // a write version this SQLite does not know: read-only
  ProblemListener listener;
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetInt("coins"), 70);
  EXPECT_NO_THROW(store.SetInt("coins", 80));
  EXPECT_NO_THROW(store.SetInt("coins", 90));
  EXPECT_NO_THROW(store.Save());
  EXPECT_EQ(store.GetInt("coins"), 90);
  EXPECT_EQ(store.WriteProblem(), "Progress cannot be saved: the save file is read-only");
  EXPECT_EQ(listener.heard.size(), 1u);
  EXPECT_TRUE(CorruptCopies().empty());  // a read-only file is not a damaged one
}

TEST_F(SqlitePrefsStoreFailureTest, ASchemaFormatThisSqliteDoesNotKnowIsADamagedFileNotACrash) {
  { SqlitePrefsStore(dir).SetInt("coins", 70); }
  // Byte 47 is the lowest of the four, so the number becomes 99; SQLite knows formats up to 4.
  PatchByte(dir / "prefs.db", 47, 99);  // the schema format number (big-endian, bytes 44-47)
  // The optional lets the constructor run inside ASSERT_NO_THROW while the store lives on for the
  // checks below.
  std::optional<SqlitePrefsStore> store;
  ASSERT_NO_THROW(store.emplace(dir));
  EXPECT_EQ(CorruptCopies().size(), 1u);
  EXPECT_NO_THROW(store->SetInt("coins", 80));
  EXPECT_EQ(store->GetInt("coins"), 80);
}

TEST_F(SqlitePrefsStoreFailureTest, ADataDirThatTakesNoFileStartsInMemoryAndOpensLater) {
  fs::create_directories(dir / "data" / "prefs.db");  // a directory where the file should be
  SqlitePrefsStore store(dir / "data");
  EXPECT_FALSE(store.WriteProblem().empty());
  store.SetInt("coins", 55);
  EXPECT_EQ(store.GetInt("coins"), 55);
  // Removes the directory only if it is empty, so the failed open must have left nothing inside
  // it.
  fs::remove(dir / "data" / "prefs.db");
  // No Save is called: an ordinary write is enough to open the file at last, and it must carry the
  // earlier coins value along with its own.
  store.SetInt("unlocked_world", 1);
  EXPECT_EQ(store.WriteProblem(), "");
  SqlitePrefsStore reopened(dir / "data");
  EXPECT_EQ(reopened.GetInt("coins"), 55);
  EXPECT_EQ(reopened.GetInt("unlocked_world"), 1);
}

TEST_F(SqlitePrefsStoreFailureTest, ABatchFailingBetweenItsWritesLeavesTheFileAsItWas) {
  SqlitePrefsStore store(dir);
  store.SetInt("unlocked_world", 0);
  store.SetInt("unlocked_sub_world", 4);
  store.SetInt("unlocked_level", 17);
  store.SetString("level_progress", "progress");
  // Rows go in key order: the progress and the level are written before this one fails.
  store.beforeRowWrittenForTest = [](std::string_view key) {
    // In key order the batch is level_progress, unlocked_level, unlocked_sub_world,
    // unlocked_world, so the fault hits the third of four rows. Two changes are then already made
    // and have to be rolled back.
    return key == "unlocked_sub_world" ? SqlitePrefsStore::InjectedFault::IoError
                                       : SqlitePrefsStore::InjectedFault::None;
  };
  store.BeginBatch();
  store.DeleteKey("level_progress");
  store.SetInt("unlocked_world", 1);
  store.SetInt("unlocked_sub_world", 0);
  store.SetInt("unlocked_level", 0);
  store.EndBatch();
  {
    SqlitePrefsStore onDisk(dir);  // what a crash now would leave
    EXPECT_EQ(onDisk.GetInt("unlocked_world"), 0);
    EXPECT_EQ(onDisk.GetInt("unlocked_sub_world"), 4);
    EXPECT_EQ(onDisk.GetInt("unlocked_level"), 17);
    EXPECT_TRUE(onDisk.HasKey("level_progress"));
  }
  EXPECT_EQ(store.GetInt("unlocked_world"), 1);  // the game plays on from memory
  // The hook must go before the retry, or the same row would fail again. Save then writes the
  // whole batch, including the deletion.
  store.beforeRowWrittenForTest = nullptr;
  store.Save();
  SqlitePrefsStore onDisk(dir);
  EXPECT_EQ(onDisk.GetInt("unlocked_world"), 1);
  EXPECT_EQ(onDisk.GetInt("unlocked_sub_world"), 0);
  EXPECT_EQ(onDisk.GetInt("unlocked_level"), 0);
  EXPECT_FALSE(onDisk.HasKey("level_progress"));
}

TEST_F(SqlitePrefsStoreFailureTest, AKillBetweenTheWritesOfABatchCommitsNoneOfThem) {
  {
    SqlitePrefsStore store(dir);
    store.SetInt("unlocked_sub_world", 4);
    store.SetInt("unlocked_level", 17);
  }
  // The store above is closed before the fork, because an SQLite connection must not be carried
  // into a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore store(dir);
    int rows = 0;
    store.beforeRowWrittenForTest = [&rows](std::string_view) {
      // The hook runs before each row, so at the second call unlocked_level is already written as
      // 0 but not committed. Finding 17 afterwards proves that the row was undone.
      if (++rows == 2) raise(SIGKILL);
      return SqlitePrefsStore::InjectedFault::None;
    };
    store.BeginBatch();
    store.SetInt("unlocked_world", 1);
    store.SetInt("unlocked_sub_world", 0);
    store.SetInt("unlocked_level", 0);
    store.EndBatch();
    // Reached only if the batch wrote fewer than two rows; the child then exits normally and the
    // WIFSIGNALED check fails. _exit also keeps the child from running the rest of the test
    // program.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  SqlitePrefsStore store(dir);
  EXPECT_FALSE(store.HasKey("unlocked_world"));
  EXPECT_EQ(store.GetInt("unlocked_sub_world"), 4);
  EXPECT_EQ(store.GetInt("unlocked_level"), 17);
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SqlitePrefsStoreFailureTest, RowsOfTheWrongTypeAreDroppedOneByOneAndTheRestKept) {
  {
    SqlitePrefsStore store(dir);
    for (int i = 0; i < 50; ++i) store.SetInt("k" + std::to_string(i), i);
    store.SetInt("unlocked_world", 2);
  }
  // Both rows satisfy the table, so the inserts succeed and only the store's own reading can
  // reject them. The first holds a blob under the type string; the second fits SQLite's 64-bit
  // integer but not an int (5000000000 - 4294967296 = 705032704).
  RunSql(dir / "prefs.db",
         "INSERT INTO prefs(key,type,value) VALUES('blob','string',x'00ff');"
         "INSERT INTO prefs(key,type,value) VALUES('wide','int',5000000000);");
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetInt("unlocked_world"), 2);
  EXPECT_EQ(store.GetInt("k49"), 49);
  EXPECT_FALSE(store.HasKey("blob"));
  EXPECT_FALSE(store.HasKey("wide"));  // never a truncated 705032704
  ASSERT_TRUE(store.salvage().has_value());
  // The 50 numbered keys and unlocked_world make 51.
  EXPECT_EQ(store.salvage()->recovered, 51);
  EXPECT_EQ(store.salvage()->dropped, 2);
  EXPECT_EQ(store.OpenReport(), "Saved data was damaged: 51 records were recovered");
  EXPECT_EQ(CorruptCopies().size(), 1u);
  int dropLines = 0;
  for (const std::string& line : logs) dropLines += line.starts_with("Dropped damaged preference");
  EXPECT_EQ(dropLines, 2);
  EXPECT_EQ(SqlitePrefsStore(dir).Entries().size(), 51u);  // the fresh file holds them
}

TEST_F(SqlitePrefsStoreFailureTest, ADamagedPageCostsOnlyItsRowsAndTheFrontierSurvives) {
  {
    SqlitePrefsStore store(dir);
    store.BeginBatch();
    // Starting at 1000 gives all keys the same length, so they sort by number. They also sort
    // before the unlocked_ keys, which puts the frontier rows last, away from the early page
    // damaged below.
    for (int i = 0; i < 300; ++i) store.SetString("a" + std::to_string(1000 + i), std::string(40, 'v'));
    store.SetInt("unlocked_world", 1);
    store.SetInt("unlocked_sub_world", 3);
    store.SetInt("unlocked_level", 14);
    store.EndBatch();
    store.Save();
  }
  const std::uintmax_t size = fs::file_size(dir / "prefs.db");
  ASSERT_GT(size, 4u * 4096);
  // Pages count from 1, so offset 2 * 4096 is the start of page 3, which the size check above
  // guarantees. 0x7f in the high byte of the cell count claims at least 32512 cells, far more than
  // 4096 bytes can hold.
  PatchByte(dir / "prefs.db", 2 * 4096 + 1, '\x7f');  // the first free-block offset of an early leaf page
  PatchByte(dir / "prefs.db", 2 * 4096 + 3, '\x7f');  // and its cell count
  SqlitePrefsStore store(dir);
  ASSERT_TRUE(store.salvage().has_value());
  EXPECT_EQ(store.GetInt("unlocked_world"), 1);
  EXPECT_EQ(store.GetInt("unlocked_sub_world"), 3);
  EXPECT_EQ(store.GetInt("unlocked_level"), 14);
  // 303 rows were saved, so fewer than 103 may go with the damaged page.
  EXPECT_GT(store.salvage()->recovered, 200);
}

TEST_F(SqlitePrefsStoreFailureTest, AnEmptyFileIsAFreshStartWithoutACopy) {
  // SQLite takes a file of zero bytes for a new database, so there is nothing to salvage or set
  // aside.
  WriteFile(dir / "prefs.db", "");
  SqlitePrefsStore store(dir);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(store.salvage().has_value());
  EXPECT_EQ(store.OpenReport(), "");
  EXPECT_TRUE(CorruptCopies().empty());
}

}  // namespace
}  // namespace Lumora
