/*
 * Checks that saved values come back with their types, that files the store cannot use are set
 * aside rather than deleted, and that a killed writer loses nothing committed. Most tests write
 * through one store, let it close, and judge by a new store on the same directory, so the answer
 * comes from the file and not from memory. Bad files are put in place before the store opens,
 * since its constructor is what moves them. The last test covers the lock above the store:
 * OpenGameStore refuses a data directory that is already held, before any database file exists.
 */
#include "platform/desktop/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/debugger.h"
#include "platform/desktop/data_dir_lock.h"
#include "platform/portable/game_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {
TEST_F(SqlitePrefsStoreTest, ValuesKeepTheirTypesAcrossReopen) {
  {
    SqlitePrefsStore store(dir);
    store.SetInt("i", INT_MIN);
    store.SetFloat("f", 0.1f);
    // The length is passed because a plain literal would end at the NUL. In UTF-8 the nine bytes
    // are five for the accented word, the NUL, and "cod".
    store.SetString("s", std::string("ünï\0code", 9));
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetInt("i"), INT_MIN);
  EXPECT_EQ(store.GetFloat("f"), 0.1f);
  EXPECT_EQ(store.GetString("s"), std::string("ünï\0code", 9));
  EXPECT_FALSE(store.HasKey("gone"));
  // Another type reads as the caller's default.
  EXPECT_EQ(store.GetInt("s", 7), 7);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetFloat("i", 2.5f), 2.5f);
  // Writing a key replaces its type as well as its value, so the integer is gone and GetInt falls
  // back to the default.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -1), -1);
  store.DeleteAll();
  store.Save();
  EXPECT_TRUE(store.Entries().empty());
  // Opened while the first store is still alive, so this shows that DeleteAll reached the file.
  EXPECT_TRUE(SqlitePrefsStore(dir).Entries().empty());
}

TEST_F(SqlitePrefsStoreTest, UnreadableFilesAreMovedAsideAndAFreshStoreOpens) {
  // 5000 characters do not fit in one 4096-byte page, so the valid file has several pages and the
  // truncated case below cuts it 100 bytes into the second. Each temporary store closes at its
  // semicolon, before the file is read.
  const std::string valid = [this] {
    { SqlitePrefsStore(dir / "good").SetString("k", std::string(5000, 'x')); }
    SqlitePrefsStore(dir / "good").Save();
    return ReadFile(dir / "good" / "prefs.db");
  }();
  struct Case {
    const char* what;
    std::string bytes;
    std::string sql;  // or a database made by sqlite with a foreign schema
  };
  // 100 bytes is exactly the length of SQLite's file header, so the last case has a valid start
  // and no content behind it.
  for (const Case& c : {Case{"garbage", std::string(3000, 'G'), ""}, Case{"truncated", valid.substr(0, 4096 + 100), ""},
                        Case{"header only", valid.substr(0, 100), ""}}) {
    SCOPED_TRACE(c.what);
    // Leftovers from the previous case would spoil the count of one copy and the check on the
    // first log line.
    for (const auto& copy : CorruptCopies()) fs::remove(copy);
    logs.clear();
    WriteFile(dir / "prefs.db", c.bytes);
    {
      SqlitePrefsStore store(dir);
      EXPECT_TRUE(store.Entries().empty());
      store.SetInt("fresh", 1);
    }
    EXPECT_EQ(SqlitePrefsStore(dir).GetInt("fresh"), 1);
    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The copy must match byte for byte, which shows that the file was moved before SQLite could
    // change it.
    EXPECT_EQ(ReadFile(copies[0]), c.bytes);  // nothing deleted
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.front().find("moved it to"), std::string::npos);
    fs::remove(dir / "prefs.db");
  }
}

TEST_F(SqlitePrefsStoreTest, ForeignDatabaseIsMovedAside) {
  {
    SqlitePrefsStore(dir / "other");  // make a database, then give it someone else's table
  }
  fs::copy_file(dir / "other" / "prefs.db", dir / "prefs.db");
  const std::string cmd =
      "sqlite3 '" + (dir / "prefs.db").string() + "' 'DROP TABLE prefs; CREATE TABLE prefs(a,b);' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "sqlite3 shell not available";
  SqlitePrefsStore store(dir);
  EXPECT_EQ(CorruptCopies().size(), 1u);
  store.SetInt("ok", 1);
  EXPECT_EQ(store.GetInt("ok"), 1);
}

// Tables named prefs with our column names but not our rules: NULL cells, no primary key.
TEST_F(SqlitePrefsStoreTest, LookAlikeTablesAreMovedAside) {
  // The last two tables hold no rows, so the schema alone has to condemn them: one lacks the
  // primary key, the other has it but allows NULL in type and value.
  for (const char* sql : {"CREATE TABLE prefs(key, type, value); INSERT INTO prefs VALUES('a', NULL, 1);",
                          "CREATE TABLE prefs(key, type, value); INSERT INTO prefs VALUES(NULL, 'int', 1);",
                          "CREATE TABLE prefs(key TEXT NOT NULL, type TEXT NOT NULL, value NOT NULL);",
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT, value);"}) {
    SCOPED_TRACE(sql);
    for (const auto& copy : CorruptCopies()) fs::remove(copy);
    fs::remove(dir / "prefs.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
      SqlitePrefsStore store(dir);
      EXPECT_TRUE(store.Entries().empty());
      store.SetInt("a", 2);
    }
    EXPECT_EQ(CorruptCopies().size(), 1u);
    EXPECT_EQ(SqlitePrefsStore(dir).GetInt("a"), 2);
  }
}

TEST_F(SqlitePrefsStoreTest, EmptyKeysAndValuesSurviveReopen) {
  { SqlitePrefsStore(dir).SetString("", ""); }
  SqlitePrefsStore store(dir);
  ASSERT_TRUE(store.HasKey(""));
  EXPECT_EQ(store.GetString("", "absent"), "");
}

TEST_F(SqlitePrefsStoreTest, KillingAWriterLosesNoCommittedValue) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    SqlitePrefsStore store(dir);
    for (int i = 1;; ++i) {
      store.SetInt("counter", i);
      store.SetString("text", std::to_string(i));
      // The number is sent only after both writes have returned, so whatever the parent reads was
      // already committed.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // While the parent held this end open, the draining loop after the kill would never see the end
  // of the pipe and would block.
  close(pipeFds[1]);
  int committed = 0;
  int value = 0;
  constexpr int kWritesBeforeKill = 300;
  while (committed < kWritesBeforeKill && read(pipeFds[0], &value, sizeof value) == sizeof value) committed = value;
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) committed = value;  // reported before the kill
  close(pipeFds[0]);

  SqlitePrefsStore store(dir);
  EXPECT_TRUE(CorruptCopies().empty());
  const int counter = store.GetInt("counter");
  EXPECT_GE(counter, committed);
  // If 300 was the last number reported, the kill may have come after counter became 301 but
  // before the report. The text is written second, so it may lag the counter by one, here 300.
  EXPECT_LE(counter, committed + 1);  // at most the write in flight
  EXPECT_GE(std::stoi(store.GetString("text", "0")), counter - 1);
}

TEST_F(SqlitePrefsStoreTest, ASecondProcessOnTheDataDirIsRefused) {
  std::string error;
  std::optional<DataDirLock> first = DataDirLock::TryAcquire(dir, error);
  ASSERT_TRUE(first.has_value()) << error;
  // The lock refuses a second holder even within one process, which lets the test do without a
  // child.
  EXPECT_FALSE(DataDirLock::TryAcquire(dir, error).has_value());
  EXPECT_NE(error.find("already running"), std::string::npos);

  Settings settings;
  settings.dataDir = dir;
  std::unique_ptr<PrefsStore> store;
  const std::optional<std::string> refused = OpenGameStore(settings, store);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(store, nullptr);
  EXPECT_EQ(*refused, error);
  EXPECT_FALSE(fs::exists(dir / "prefs.db"));  // nothing touched

  // Destroying the holder releases the lock, so the directory can be taken again.
  first.reset();
  EXPECT_TRUE(DataDirLock::TryAcquire(dir, error).has_value());
}

}  // namespace
}  // namespace Lumora
