// A save hit by a single wrong byte: the store finds the row that no longer holds what it
// held, puts it back (from its own check, the file's seal or the last good copy) and says
// so; a value changed since the copy gets the copy's, said too; nothing reads silently as
// something else.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "platform/desktop/sqlite_good_copy.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

using SqliteDamageRepairTest = PrefsDirFixture;

constexpr const char* kBalance = "aGlkZGVuIGJhbGFuY2U=";
constexpr const char* kProgress = "cHJvZ3Jlc3Mgb2YgYSBsZXZlbA==";

// A save as a player's looks, with a last good copy taken after the first writes.
void WriteSaveWithCopy(const fs::path& dir) {
  SqlitePrefsStore store(dir);
  store.SetString("coins", kBalance);
  store.SetString("level_progress", kProgress);
  store.SetInt("unlocked_world", 2);
  store.SetInt("unlocked_level", 14);
  for (int i = 0; i < 40; ++i) store.SetString("extra_words_" + std::to_string(i), "d29yZHMgZm91bmQ=");
  store.KeepGoodCopy();
  ASSERT_NE(store.journalWorker(), nullptr);
  store.journalWorker()->WaitUntilIdle();
  ASSERT_EQ(store.journalWorker()->GoodCopyCount(), 1);
}

// Flips one byte of the saved file, at `shift` bytes past the first place `text` appears.
void FlipByteAt(const fs::path& file, const std::string& text, std::size_t shift) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(f), {}};
  const std::size_t at = bytes.find(text);
  ASSERT_NE(at, std::string::npos) << text;
  ASSERT_EQ(bytes.find(text, at + 1), std::string::npos) << text << " is not one place";
  f.seekp(static_cast<std::streamoff>(at + shift));
  f.put(static_cast<char>(bytes[at + shift] ^ 0x20));
}

struct Flip {
  const char* name;
  const char* text;   // where in the file
  std::size_t shift;  // how far past its start
};

class SingleFlipTest : public SqliteDamageRepairTest, public ::testing::WithParamInterface<Flip> {};

TEST_P(SingleFlipTest, TheRowHitIsPutBackAsItWasAndThePlayerTold) {
  WriteSaveWithCopy(dir);
  FlipByteAt(dir / "prefs.db", GetParam().text, GetParam().shift);
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetString("coins"), kBalance);
  EXPECT_EQ(store.GetString("level_progress"), kProgress);
  EXPECT_EQ(store.GetInt("unlocked_world"), 2);
  EXPECT_EQ(store.Entries().size(), 44u);  // nothing gained under a damaged key either
  EXPECT_EQ(store.OpenReport(), "Saved data was damaged: 1 record was restored from the last good copy");
  EXPECT_FALSE(store.salvage().has_value());  // mended in place, not moved aside
  // Written back with its check: the next start finds nothing to mend.
  EXPECT_EQ(SqlitePrefsStore(dir).OpenReport(), "");
}

// A key's byte, a value's byte, a byte of the check stored after a value.
INSTANTIATE_TEST_SUITE_P(Places, SingleFlipTest,
                         ::testing::Values(Flip{"BalanceKey", "coins", 2}, Flip{"BalanceValue", kBalance, 5},
                                           Flip{"ProgressValue", kProgress, 0},
                                           Flip{"CheckAfterAValue", kProgress, std::string(kProgress).size() + 2}),
                         [](const auto& flip) { return std::string(flip.param.name); });

TEST_F(SqliteDamageRepairTest, AValueChangedSinceTheCopyGetsTheCopysAndThatIsSaid) {
  WriteSaveWithCopy(dir);
  { SqlitePrefsStore(dir).SetString("coins", "bmV3ZXIgYmFsYW5jZQ=="); }
  FlipByteAt(dir / "prefs.db", "bmV3ZXIgYmFsYW5jZQ==", 3);
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetString("coins"), kBalance);
  EXPECT_EQ(store.OpenReport(), "Saved data was damaged: 1 record was restored from the last good copy");
}

TEST_F(SqliteDamageRepairTest, ARowThatVanishedIsFoundMissingByTheSealAndPutBack) {
  WriteSaveWithCopy(dir);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "DELETE FROM prefs WHERE key='unlocked_level'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  SqlitePrefsStore store(dir);
  EXPECT_EQ(store.GetInt("unlocked_level"), 14);
  EXPECT_EQ(store.OpenReport(), "Saved data was damaged: 1 record was restored from the last good copy");
}

TEST_F(SqliteDamageRepairTest, WithNoCopyADamagedRowIsGivenUpAndSaidNeverTakenAsRead) {
  {
    SqlitePrefsStore store(dir);
    store.SetString("coins", kBalance);
    store.SetInt("unlocked_world", 2);
  }
  FlipByteAt(dir / "prefs.db", kBalance, 4);
  SqlitePrefsStore store(dir);
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("unlocked_world"), 2);
  EXPECT_EQ(store.OpenReport(), "Saved data was damaged: 1 record could not be restored");
}

// A row with no check (another program wrote it, or it is older than checks) is taken as it
// reads; when the layer above cannot read it back, the copy's value is put in its place.
TEST_F(SqliteDamageRepairTest, AValueAskedOfTheCopyIsPutBackAndKept) {
  WriteSaveWithCopy(dir);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db, "UPDATE prefs SET value='bm9pc2U=', sum=NULL WHERE key='coins'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  {
    SqlitePrefsStore store(dir);
    EXPECT_EQ(store.GetString("coins"), "bm9pc2U=");
    EXPECT_TRUE(store.RestoreFromGoodCopy("coins"));
    EXPECT_EQ(store.GetString("coins"), kBalance);
    EXPECT_FALSE(store.RestoreFromGoodCopy("coins"));  // the copy has nothing else to give
    EXPECT_FALSE(store.RestoreFromGoodCopy("never_stored"));
  }
  EXPECT_EQ(SqlitePrefsStore(dir).GetString("coins"), kBalance);
}

TEST_F(SqliteDamageRepairTest, ADamagedNewestCopyGivesWayToTheOneBefore) {
  {
    SqlitePrefsStore store(dir);
    store.SetString("coins", kBalance);
    store.KeepGoodCopy();
    store.journalWorker()->WaitUntilIdle();
    store.SetString("level_progress", kProgress);
    store.KeepGoodCopy();
    store.journalWorker()->WaitUntilIdle();
    EXPECT_EQ(store.journalWorker()->GoodCopyCount(), 2);
  }
  FlipByteAt(GoodCopyPath(dir / "prefs.db", 1), kProgress, 1);
  const std::optional<PrefsRows> copy = ReadGoodCopy(dir / "prefs.db");
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(*copy, (PrefsRows{{"coins", kBalance}}));
}

TEST_F(SqliteDamageRepairTest, AFileFromBeforeChecksOpensWholeAndItsRowsGainChecksAsWritten) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
                         " type TEXT NOT NULL CHECK(type = 'int' OR type = 'float' OR type = 'string'),"
                         " value NOT NULL) WITHOUT ROWID; PRAGMA user_version=1;"
                         "INSERT INTO prefs VALUES('coins','string','old'), ('unlocked_level','int',9);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  {
    SqlitePrefsStore store(dir);
    EXPECT_EQ(store.GetString("coins"), "old");
    EXPECT_EQ(store.GetInt("unlocked_level"), 9);
    EXPECT_EQ(store.OpenReport(), "");
    store.SetString("coins", "new");
  }
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, sum IS NOT NULL FROM prefs ORDER BY key", -1, &stmt, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                   (sqlite3_column_int(stmt, 1) ? " checked" : " unchecked"));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"coins checked", "unlocked_level unchecked"}));
  EXPECT_EQ(SqlitePrefsStore(dir).OpenReport(), "");  // the seal written with the first commit holds
}

}  // namespace
}  // namespace Lumora
