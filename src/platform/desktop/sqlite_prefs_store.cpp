#include "platform/desktop/sqlite_prefs_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/debugger.h"
#include "platform/desktop/sqlite_connection.h"
#include "platform/desktop/sqlite_good_copy.h"
#include "platform/desktop/sqlite_row_repair.h"

namespace Lumora {
namespace fs = std::filesystem;

namespace {

// Each row carries its check (sum); files from before checks gain the column when first
// opened for writing, and their rows their checks as they are next written.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK(type = 'int' OR type = 'float' OR type = 'string'),"
    " value NOT NULL, sum INTEGER) WITHOUT ROWID";
constexpr const char* kAddCheckColumn = "ALTER TABLE prefs ADD COLUMN sum INTEGER";
constexpr const char* kSchemaVersion = "PRAGMA user_version=2";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key,type,value,sum) VALUES(?1,?2,?3,?4)"
    " ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value, sum=excluded.sum";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key=?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Raised while opening when the file is not a preference database we can read.
struct UnreadableDatabase {
  std::string reason;
};

// A refused write, with SQLite's result code so the player can be told why.
struct WriteRefused {
  int rc;
  std::string text;
};

// A damaged or foreign file is unreadable; anything else (busy, I/O, permissions) is an
// error of the moment and must not get a good database moved aside.
[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& what) {
  const int primary = rc & 0xff;
  const std::string text = what + ": " + SqliteErrorText(db, rc);
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT) throw UnreadableDatabase{text};
  // A header naming a schema format this SQLite does not know comes back as a plain error;
  // it is a damaged file all the same, not an error of the moment.
  if (primary == SQLITE_ERROR && db &&
      std::string_view(sqlite3_errmsg(db)).find("unsupported file format") != std::string_view::npos)
    throw UnreadableDatabase{text};
  throw PrefsStoreError(text);
}

StmtHandle Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  StmtHandle stmt(raw);
  if (rc != SQLITE_OK) Fail(db, rc, std::string("preparing ") + sql);
  return stmt;
}

// A statement over a table the file may lack: null then.
StmtHandle PrepareQuietly(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) == SQLITE_OK) return StmtHandle(raw);
  sqlite3_finalize(raw);
  return nullptr;
}

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  sqlite3_free(message);  // the connection still holds the same text for Fail
  if (rc != SQLITE_OK) Fail(db, rc, sql);
}

// A column's text; NULL only when SQLite ran out of memory (the layout check below rules
// out NULL cells), which must not be taken for an empty value.
std::string_view ColumnText(sqlite3* db, sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) throw PrefsStoreError("reading a column: " + SqliteErrorText(db, sqlite3_errcode(db)));
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// Runs a one-row query and returns its first column as text.
std::string QueryText(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) Fail(db, rc, sql);
  if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) return {};
  return std::string(ColumnText(db, stmt.get(), 0));
}

// The columns, keys and NOT NULL rules of our own schema. A table that only shares the
// names could hold NULL cells or duplicate keys, and the upsert needs the primary key.
bool HasExpectedColumns(sqlite3* db) {
  StmtHandle stmt = Prepare(db, "SELECT name, pk, \"notnull\" FROM pragma_table_info('prefs') ORDER BY cid");
  std::vector<std::string> columns;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    columns.push_back(std::string(ColumnText(db, stmt.get(), 0)) + "/" +
                      std::to_string(sqlite3_column_int(stmt.get(), 1)) + "/" +
                      std::to_string(sqlite3_column_int(stmt.get(), 2)));
  }
  if (rc != SQLITE_DONE) Fail(db, rc, "reading the table layout");
  std::vector<std::string> unchecked{"key/1/1", "type/0/1", "value/0/1"};
  if (columns == unchecked) return true;
  unchecked.push_back("sum/0/0");
  return columns == unchecked;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves the database and its journal files aside, never overwriting an earlier copy.
fs::path MoveAside(const fs::path& path) {
  const std::string base = path.string() + ".corrupt-" + UtcStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
    target = base + "." + std::to_string(n);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = path.string() + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target + suffix, ec);
    if (ec) throw PrefsStoreError("cannot move unreadable " + from.string() + " aside: " + ec.message());
  }
  return target;
}

}  // namespace

// What an open read: the rows that hold what they say, those that do not, and the seal.
struct SqlitePrefsStore::OpenedRows {
  ReadRows rows;
  std::optional<std::uint64_t> seal;
};
using OpenedRows = SqlitePrefsStore::OpenedRows;

struct SqlitePrefsStore::Connection {
  DbHandle db;
  StmtHandle upsert, remove, removeAll;
  StmtHandle writeSeal;  // null while the file has no seal table (it takes no writes)
  bool checked = false;  // rows carry checks (a file from before them that takes no writes does not)
};

namespace {

// The rows of a file as it stands, read with no lock: all a folder that takes no writes
// allows. Commits a killed run left in the journal beside it are read from a private copy
// of the two (SQLite must write an index beside a journal to read it).
SqlitePrefsStore::Values ReadAsItStands(const fs::path& path) {
  SqlitePrefsStore::Values rows;
  std::error_code ec;
  const fs::path journal = path.string() + "-wal";
  fs::path scratch;
  std::string uri = "file:" + path.string() + "?immutable=1";
  if (fs::file_size(journal, ec) > 0 && !ec) {
    char pattern[] = "/tmp/lumora-read-XXXXXX";
    if (mkdtemp(pattern)) {
      scratch = pattern;
      const fs::path copy = scratch / path.filename();
      fs::copy_file(path, copy, ec);
      if (!ec) fs::copy_file(journal, copy.string() + "-wal", ec);
      if (!ec) uri = "file:" + copy.string();
    }
  }
  sqlite3* raw = nullptr;
  const int flags =
      scratch.empty() || ec ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
  if (sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr) == SQLITE_OK)
    rows = ScanCheckedRows(raw, HasCheckColumn(raw) ? kCheckedSelect : kUncheckedSelect).sound;
  sqlite3_close_v2(raw);
  if (!scratch.empty()) fs::remove_all(scratch, ec);
  return rows;
}

// Gives a file from before checks its check column and seal; a file that takes no writes
// keeps reading as it is.
void AddChecks(sqlite3* db) {
  if (!HasCheckColumn(db)) {
    if (sqlite3_exec(db, kAddCheckColumn, nullptr, nullptr, nullptr) != SQLITE_OK) return;
    sqlite3_exec(db, kSchemaVersion, nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, kCreateSeal, nullptr, nullptr, nullptr);
}

std::unique_ptr<SqlitePrefsStore::Connection> OpenConnection(const fs::path& path, OpenedRows& opened,
                                                             SqlitePrefsStore::Sync sync) {
  auto connection = std::make_unique<SqlitePrefsStore::Connection>();
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->db.reset(raw);
  if (rc != SQLITE_OK) throw WriteRefused{rc, "cannot open " + path.string() + ": " + SqliteErrorText(raw, rc)};
  sqlite3* db = raw;
  // Until the file has proved readable, closing must not copy the journal into it: a
  // damaged file is moved aside as it was found, its journal beside it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const int extended = sqlite3_extended_result_codes(db, 1); extended != SQLITE_OK) {
    throw PrefsStoreError("cannot enable extended result codes: " + SqliteErrorText(db, extended));
  }
  if (const int busy = sqlite3_busy_timeout(db, kSqliteBusyTimeoutMs); busy != SQLITE_OK) {
    throw PrefsStoreError("cannot set busy timeout: " + SqliteErrorText(db, busy));
  }
  const std::string tables = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type='table'");
  const std::string ours = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'");
  if (ours == "0" && tables != "0") throw UnreadableDatabase{"the database holds other tables and no prefs table"};
  // A file the disk will not let us change still reads: its writes wait in memory.
  std::string journal;
  try {
    journal = QueryText(db, "PRAGMA journal_mode=WAL");
  } catch (const PrefsStoreError& error) {
    journal = error.what();
  }
  if (journal != "wal") {
    Debugger::Log("Preference database " + path.string() + " cannot use a WAL journal; its writes may be refused");
  }
  Exec(db, sync == SqlitePrefsStore::Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
  // A journal that once grew gives its room back when it starts over.
  Exec(db, ("PRAGMA journal_size_limit=" + std::to_string(SqlitePrefsStore::kJournalSizeLimitBytes)).c_str());
  if (ours == "0") {
    int created = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (created == SQLITE_OK) created = sqlite3_exec(db, kCreateSeal, nullptr, nullptr, nullptr);
    if (created == SQLITE_OK) created = sqlite3_exec(db, kSchemaVersion, nullptr, nullptr, nullptr);
    if (created != SQLITE_OK) {
      throw WriteRefused{created,
                         "cannot create the prefs table in " + path.string() + ": " + SqliteErrorText(db, created)};
    }
  } else if (!HasExpectedColumns(db)) {
    throw UnreadableDatabase{"the prefs table has an unexpected layout"};
  }
  if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok") {
    throw UnreadableDatabase{"integrity check failed: " + check};
  }
  AddChecks(db);
  connection->checked = HasCheckColumn(db);
  opened.rows = ScanCheckedRows(db, connection->checked ? kCheckedSelect : kUncheckedSelect);
  if (!opened.rows.whole) throw UnreadableDatabase{"an entry cannot be read"};
  // A row that is no value of its type is damage the file's structure let through: the whole
  // file is salvaged. One that only fails its check is mended in place.
  for (const DamagedRow& row : opened.rows.damaged) {
    if (!row.value) throw UnreadableDatabase{"entry '" + row.key + "' " + row.why};
  }
  opened.seal = StoredSeal(db);

  if (connection->checked) {
    connection->upsert = Prepare(db, kUpsert);
  } else {
    connection->upsert = Prepare(db,
                                 "INSERT INTO prefs(key,type,value) VALUES(?1,?2,?3)"
                                 " ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value");
  }
  connection->remove = Prepare(db, kDelete);
  connection->removeAll = Prepare(db, kDeleteAll);
  if (StmtHandle seal = PrepareQuietly(db, kWriteSeal)) connection->writeSeal = std::move(seal);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // closing leaves it all in the file
  return connection;
}

// Every row that still reads in a damaged database. The file is read from a scratch copy
// so that the one kept aside stays exactly as it was found.
OpenedRows SalvageRows(const fs::path& aside, const fs::path& scratch, int& dropped) {
  OpenedRows found;
  PrefsRows& rows = found.rows.sound;
  std::vector<DamagedRow>& bad = found.rows.damaged;
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
  for (const char* suffix : {"", "-wal"}) {
    if (fs::exists(aside.string() + suffix, ec)) fs::copy_file(aside.string() + suffix, scratch.string() + suffix, ec);
  }
  // As found; then with the header's first line put back (a damaged one makes SQLite
  // refuse the whole file); then with our table's definition put back (damage there makes
  // every statement fail while the rows are intact).
  enum class Repair { None, Magic, Schema };
  for (const Repair repair : {Repair::None, Repair::Magic, Repair::Schema}) {
    if (repair == Repair::Magic) {
      std::fstream file(scratch, std::ios::in | std::ios::out | std::ios::binary);
      if (!file) break;
      file.write("SQLite format 3", 16);
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(scratch.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) continue;
    if (repair == Repair::Schema) {
      sqlite3_exec(db.get(), "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
      // The prefs table is the file's first entry, made on page 2 with the file; the seal, when
      // there is one, its second. Both definitions are put back whatever was hit in them.
      const auto quote = [](const char* sql) {
        std::string quoted;
        for (const char* c = sql; *c; ++c) quoted += *c == '\'' ? "''" : std::string(1, *c);
        return quoted;
      };
      const std::string fix =
          "UPDATE sqlite_master SET type='table', name='prefs', tbl_name='prefs', rootpage=2, sql='" +
          quote(kCreateTable) +
          "' WHERE rowid = (SELECT min(rowid) FROM sqlite_master);"
          "UPDATE sqlite_master SET type='table', name='seal', tbl_name='seal', sql='" +
          quote(kCreateSeal) +
          "' WHERE rowid = (SELECT max(rowid) FROM sqlite_master) AND (SELECT count(*) FROM sqlite_master) = 2;";
      if (sqlite3_exec(db.get(), fix.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) continue;
      sqlite3_exec(db.get(), "PRAGMA writable_schema=OFF", nullptr, nullptr, nullptr);
      db.reset();  // the repaired schema is read on the next open
      if (sqlite3_open_v2(scratch.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        continue;
      }
      db.reset(raw);
    }
    // Forward to the first damaged page, then backward to it from the other end.
    sqlite3_exec(db.get(), "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    const std::string select = HasCheckColumn(db.get()) ? kCheckedSelect : kUncheckedSelect;
    const auto scan = [&](const char* order) {
      ReadRows read = ScanCheckedRows(db.get(), (select + order).c_str());
      for (auto& [key, value] : read.sound) rows.insert_or_assign(key, std::move(value));
      for (DamagedRow& row : read.damaged) bad.push_back(std::move(row));
      return read.whole;
    };
    if (!scan(" ORDER BY key")) scan(" ORDER BY key DESC");
    found.seal = StoredSeal(db.get());
    if (!rows.empty() || !bad.empty()) break;
  }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(scratch.string() + suffix, ec);
  // Read twice (from both ends), a damaged row is one row; one that read whole once is none.
  std::vector<DamagedRow> distinct;
  for (DamagedRow& row : bad) {
    if (rows.contains(row.key)) continue;
    if (std::any_of(distinct.begin(), distinct.end(), [&](const DamagedRow& seen) { return seen.key == row.key; }))
      continue;
    Debugger::Log("Dropped damaged preference '" + row.key + "': " + row.why);
    distinct.push_back(std::move(row));
  }
  bad = std::move(distinct);
  dropped = static_cast<int>(bad.size());
  return found;
}

// A write refused for want of room (the disk, a quota, a file size limit): a shorter journal
// may be all it takes. (The system's reason is errno: SQLite's own record of it is reset by
// the rollback.)
bool OutOfRoom(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_FULL || (primary == SQLITE_IOERR && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG));
}

std::string ProblemFor(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "Progress cannot be saved: the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return "Progress cannot be saved: the save file is read-only";
    case SQLITE_IOERR:
      if (errno == ENOSPC || errno == EDQUOT) return "Progress cannot be saved: the disk is full";
      if (errno == EROFS || errno == EACCES || errno == EPERM)
        return "Progress cannot be saved: the save file is read-only";
      [[fallthrough]];
    default:
      return "Progress cannot be saved: the save file cannot be written";
  }
}

// Resets a reused statement even when the step threw.
struct StatementRun {
  sqlite3_stmt* stmt;
  ~StatementRun() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

void Check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK) throw WriteRefused{rc, std::string(what) + ": " + SqliteErrorText(db, rc)};
}

void StepToDone(sqlite3* db, sqlite3_stmt* stmt, const char* what) {
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) throw WriteRefused{rc, std::string(what) + ": " + SqliteErrorText(db, rc)};
}

void ExecOrRefuse(sqlite3* db, const char* sql) {
  if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    throw WriteRefused{rc, std::string(sql) + ": " + SqliteErrorText(db, rc)};
  }
}

void WriteRow(SqlitePrefsStore::Connection& c, std::string_view key, const PrefsValue& value, std::uint64_t check) {
  sqlite3* db = c.db.get();
  sqlite3_stmt* stmt = c.upsert.get();
  StatementRun run{stmt};
  if (c.checked) Check(db, sqlite3_bind_int64(stmt, 4, static_cast<sqlite3_int64>(check)), "binding a check");
  Check(db, sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC), "binding a key");
  if (const int* i = std::get_if<int>(&value)) {
    Check(db, sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC), "binding a type");
    Check(db, sqlite3_bind_int(stmt, 3, *i), "binding a value");
  } else if (const float* f = std::get_if<float>(&value)) {
    Check(db, sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC), "binding a type");
    Check(db, sqlite3_bind_double(stmt, 3, static_cast<double>(*f)), "binding a value");
  } else {
    const std::string& s = std::get<std::string>(value);
    Check(db, sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC), "binding a type");
    Check(db, sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC), "binding a value");
  }
  StepToDone(db, stmt, "writing a preference");
}

void WriteSeal(SqlitePrefsStore::Connection& c, std::uint64_t seal) {
  sqlite3* db = c.db.get();
  sqlite3_stmt* stmt = c.writeSeal.get();
  if (!stmt) return;
  StatementRun run{stmt};
  Check(db, sqlite3_bind_int64(stmt, 1, static_cast<sqlite3_int64>(seal)), "binding the seal");
  Check(db, sqlite3_bind_int64(stmt, 2, static_cast<sqlite3_int64>(SealCheck(seal))), "binding the seal's check");
  StepToDone(db, stmt, "writing the seal");
}

void DeleteRow(SqlitePrefsStore::Connection& c, std::string_view key) {
  sqlite3* db = c.db.get();
  StatementRun run{c.remove.get()};
  Check(db, sqlite3_bind_text(c.remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC),
        "binding a key");
  StepToDone(db, c.remove.get(), "deleting a preference");
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const fs::path& dataDir, Sync sync)
    : dataDir_(dataDir), sync_(sync), path_(dataDir / kFileName) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  try {
    OpenOrSalvage();
  } catch (const WriteRefused& refused) {
    KeepInMemory(refused.text, refused.rc);
  } catch (const PrefsStoreError& error) {
    // A folder or file system that takes no writes refuses even the journal's index: what
    // was saved is read from the file as it stands, and the game plays on from memory.
    KeepInMemory(error.what(), ::access(dataDir_.c_str(), W_OK) != 0 ? SQLITE_READONLY : SQLITE_IOERR);
    values_ = ReadAsItStands(path_);
  }
}

void SqlitePrefsStore::KeepInMemory(const std::string& why, int rc) {
  journalWorker_.reset();
  db_.reset();
  Debugger::Log("Preference database " + path_.string() + " cannot be opened (" + why +
                "); keeping preferences in memory until it can");
  openError_ = why;
  Report(ProblemFor(rc));
}

SqlitePrefsStore::~SqlitePrefsStore() {
  Flush();  // a batch still open at the close commits what it holds
}

void SqlitePrefsStore::OpenOrSalvage() {
  journalWorker_.reset();  // its connection must not hold a file that may be moved aside
  OpenedRows opened;
  try {
    db_ = OpenConnection(path_, opened, sync_);
    WatchJournal();
    RememberFile();
    TakeRows(std::move(opened), false);
    return;
  } catch (const UnreadableDatabase& unreadable) {
    db_.reset();  // the file must be closed before it can be moved
    const fs::path aside = MoveAside(path_);
    Debugger::Log("Preference database " + path_.string() + " is unreadable (" + unreadable.reason + "); moved it to " +
                  aside.string() + " and copying what still reads into a fresh one");
    Salvage found;
    found.keptAs = aside;
    OpenedRows salvaged = SalvageRows(aside, path_.string() + ".salvage", found.dropped);
    found.recovered = static_cast<int>(salvaged.rows.sound.size());
    Debugger::Log("Recovered " + std::to_string(found.recovered) + " preferences from " + aside.string() +
                  ", dropped " + std::to_string(found.dropped));
    OpenedRows fresh;
    try {
      db_ = OpenConnection(path_, fresh, sync_);
      WatchJournal();
      RememberFile();
    } catch (const UnreadableDatabase& again) {
      throw PrefsStoreError("cannot create a fresh " + path_.string() + ": " + again.reason);
    } catch (const WriteRefused&) {
      TakeRows(std::move(salvaged), true);  // what was recovered waits in memory for the disk
      throw;
    }
    salvage_ = found;
    TakeRows(std::move(salvaged), true);
    if (!Flush()) Debugger::Log("Recovered preferences wait in memory: " + WriteProblem());
  }
}

// Takes what was read as the values held; damaged rows are mended from the last good copy
// and, like everything salvaged, written again (with their checks) by the next commit.
void SqlitePrefsStore::TakeRows(OpenedRows&& opened, bool salvaged) {
  const ReadRows& read = opened.rows;
  const bool whole =
      !salvaged && read.damaged.empty() && (!opened.seal || *opened.seal == SealOf(read.sound, read.unchecked));
  const RowRepair repair = whole ? RowRepair{} : RepairRows(read, opened.seal, ReadGoodCopy(path_), salvaged);
  rowChecks_.clear();
  seal_ = 0;
  if (!salvaged) {  // what the file holds now; a salvaged store writes every row into a fresh one
    for (const auto& [key, value] : read.sound) {
      if (!read.unchecked.contains(key)) seal_ ^= rowChecks_.emplace(key, RowCheck(key, value)).first->second;
    }
  }
  values_ = std::move(opened.rows.sound);
  for (const std::string& key : repair.rechecked) pending_.insert_or_assign(key, values_.at(key));
  // A file from before seals (or whose seal was hit) gets one at the next commit.
  sealStale_ = salvaged || !opened.seal || *opened.seal != seal_;
  for (const std::string& key : repair.removed) pending_.insert_or_assign(key, std::nullopt);
  for (const auto& [key, value] : repair.restored) {
    values_.insert_or_assign(key, value);
    pending_.insert_or_assign(key, value);
  }
  if (salvaged) {
    for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
  }
  restored_ = static_cast<int>(repair.restored.size());
  unrestored_ = repair.lost;
  if (repair.Any()) {
    Debugger::Log("Damaged preferences in " + path_.string() + ": " + std::to_string(repair.exact) +
                  " restored as they were, " + std::to_string(repair.older) + " from the last good copy, " +
                  std::to_string(repair.lost) + " lost");
  }
  openReport_ = ReportOpen();
  if (!salvaged && !pending_.empty() && !Flush()) Debugger::Log("Mended preferences wait in memory: " + WriteProblem());
}

// One line for the player about what the open found and put right, or empty.
std::string SqlitePrefsStore::ReportOpen() const {
  std::vector<std::string> parts;
  if (salvage_ && salvage_->recovered > 0)
    parts.push_back(std::to_string(salvage_->recovered) + " records were recovered");
  if (restored_ > 0) {
    parts.push_back(std::to_string(restored_) + (restored_ == 1 ? " record was" : " records were") +
                    " restored from the last good copy");
  }
  if (unrestored_ > 0 && !salvage_) {
    parts.push_back(std::to_string(unrestored_) + (unrestored_ == 1 ? " record" : " records") +
                    " could not be restored");
  }
  if (parts.empty()) return salvage_ ? "Saved data was damaged and could not be recovered" : "";
  std::string line = "Saved data was damaged: ";
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
  return line;
}

// The journal is checkpointed by the worker, not at commits: the hook replaces SQLite's
// automatic checkpoint, which would copy a thousand pages inside some frame's commit.
void SqlitePrefsStore::WatchJournal() {
  sqlite3_wal_hook(
      db_->db.get(),
      [](void* store, sqlite3*, const char*, int pages) {
        static_cast<SqlitePrefsStore*>(store)->JournalGrew(pages);
        return SQLITE_OK;
      },
      this);
}

void SqlitePrefsStore::LogWorkerProblem() {
  if (!journalWorker_) return;
  if (const std::string problem = journalWorker_->TakeProblem(); !problem.empty()) {
    Debugger::Log("Preference journal not synced or copied back: " + problem);
  }
}

void SqlitePrefsStore::JournalGrew(int pages) {
  LogWorkerProblem();
  if (pages < kCheckpointPages) return;
  if (pages >= kInlineCheckpointPages) {
    sqlite3_wal_checkpoint_v2(db_->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return;
  }
  Worker().Request();
}

// Syncing the journal makes every commit in it durable: a power cut then keeps them all,
// whether or not a checkpoint copied them yet.
void SqlitePrefsStore::SyncJournal() {
  sqlite3* db = db_->db.get();
  // No journal file open (a file that refused the WAL journal syncs at each commit, and the
  // checkpoint is then a no-op): let SQLite do what it does for this journal mode.
  const std::optional<int> synced = SyncWalJournal(db);
  const int rc = synced ? *synced : sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // The writes are committed in the journal already; a sync that fails costs only
  // durability against a power cut until the next one works.
  if (rc != SQLITE_OK) Debugger::Log("Flushing preferences to disk failed: " + SqliteErrorText(db, rc));
}

// After the database could not be opened at all: try again, keeping what was written
// since (it is newer than anything on disk).
bool SqlitePrefsStore::TryReopen() {
  Values onDisk;
  try {
    Values kept = std::move(values_);
    try {
      OpenOrSalvage();
    } catch (...) {
      values_ = std::move(kept);
      throw;
    }
    onDisk = std::move(values_);
    values_ = std::move(kept);
  } catch (const WriteRefused& refused) {
    db_.reset();
    openError_ = refused.text;
    Report(ProblemFor(refused.rc));
    return false;
  } catch (const PrefsStoreError& error) {
    db_.reset();
    openError_ = error.what();
    Report(ProblemFor(::access(dataDir_.c_str(), W_OK) != 0 ? SQLITE_READONLY : SQLITE_IOERR));
    return false;
  }
  openError_.clear();
  if (!clearAllPending_) {
    for (auto& [key, value] : onDisk) {
      if (!values_.contains(key) && !pending_.contains(key)) values_.emplace(key, value);
    }
  }
  return true;
}

void SqlitePrefsStore::WriteRows() {
  sqlite3* db = db_->db.get();
  // The checks and the seal as they stand once this commit is in; kept only if it goes in.
  std::uint64_t seal = clearAllPending_ ? 0 : seal_;
  std::vector<std::pair<const std::string*, std::optional<std::uint64_t>>> checks;
  checks.reserve(pending_.size());
  ExecOrRefuse(db, "BEGIN IMMEDIATE");
  try {
    if (clearAllPending_) {
      StatementRun run{db_->removeAll.get()};
      StepToDone(db, db_->removeAll.get(), "deleting all preferences");
    }
    for (const auto& [key, value] : pending_) {
      if (beforeRowWrittenForTest) {
        static constexpr int kCodes[] = {SQLITE_OK, SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR};
        const int injected = kCodes[static_cast<int>(beforeRowWrittenForTest(key))];
        if (injected != SQLITE_OK) throw WriteRefused{injected, "injected fault before writing " + key};
      }
      if (!clearAllPending_) {
        if (const auto it = rowChecks_.find(key); it != rowChecks_.end()) seal ^= it->second;
      }
      std::optional<std::uint64_t> check;
      if (value) {
        check = RowCheck(key, *value);
        seal ^= *check;
        WriteRow(*db_, key, *value, *check);
      } else {
        DeleteRow(*db_, key);
      }
      checks.emplace_back(&key, check);
    }
    WriteSeal(*db_, seal);
    ExecOrRefuse(db, "COMMIT");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // may already be rolled back
    throw;
  }
  if (clearAllPending_) rowChecks_.clear();
  for (const auto& [key, check] : checks) {
    if (check) rowChecks_.insert_or_assign(*key, *check);
    else if (const auto it = rowChecks_.find(*key); it != rowChecks_.end()) rowChecks_.erase(it);
  }
  seal_ = seal;
  sealStale_ = !db_->writeSeal;
}

// Copies the journal back into the database and empties its file: what a refused commit
// may have lacked was only room for a journal that had grown. True when there was one to empty.
bool SqlitePrefsStore::TruncateJournal() {
  std::error_code ec;
  const auto bytes = fs::file_size(path_.string() + "-wal", ec);
  if (ec || bytes == 0) return false;
  const int rc = sqlite3_wal_checkpoint_v2(db_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) Debugger::Log("Preference journal could not be emptied: " + SqliteErrorText(db_->db.get(), rc));
  return rc == SQLITE_OK;
}

bool SqlitePrefsStore::Flush() {
  if (pending_.empty() && !clearAllPending_ && !(sealStale_ && db_ && db_->writeSeal)) return true;
  if (lockedOut_ && KeepOutWhileLocked()) return false;
  if (!db_ && !TryReopen()) return false;
  try {
    try {
      WriteRows();
    } catch (const WriteRefused& refused) {
      if (!OutOfRoom(refused.rc) || !TruncateJournal()) throw;
      WriteRows();
    }
  } catch (const WriteRefused& refused) {
    Debugger::Log("Preference write refused (" + refused.text + "); " + std::to_string(PendingCount()) +
                  " kept in memory");
    // A file opened while it was read-only stays read-only to this connection: the next save
    // opens it again, so a file made writable meanwhile is written.
    if ((refused.rc & 0xff) == SQLITE_READONLY) reopenAtSave_ = true;
    Report(ProblemFor(refused.rc));
    return false;
  } catch (const PrefsStoreError& error) {
    Debugger::Log(std::string("Preference write refused (") + error.what() + ")");
    Report(ProblemFor(SQLITE_IOERR));
    return false;
  }
  pending_.clear();
  clearAllPending_ = false;
  Report("");
  return true;
}

void SqlitePrefsStore::Report(const std::string& problem) {
  if (problem == WriteProblem()) return;
  if (!problem.empty()) Debugger::Log(problem + " (" + path_.string() + ")");
  else Debugger::Log("Preferences are saved again (" + path_.string() + ")");
  SetProblem(problem);
}

void SqlitePrefsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAllPending_ = true;
  if (!InBatch()) Flush();
}

void SqlitePrefsStore::BatchEnded() {
  const SaveWanted wanted = std::exchange(saveAfterBatch_, SaveWanted::None);
  if (wanted == SaveWanted::Now) Save();
  else if (wanted == SaveWanted::Background) SaveInBackground();
  else Flush();
}

void SqlitePrefsStore::RememberFile() {
  struct stat file {};
  if (::stat(path_.c_str(), &file) == 0) fileId_ = {file.st_dev, file.st_ino};
  else fileId_.reset();
}

// The folder removed (a cleaner, a disk unmounted and back empty) or the file replaced under
// the game: what this process holds is the newest saved data, so it goes whole into a fresh
// file, in the folder made again, with the folder's lock taken back.
void SqlitePrefsStore::NoticeFileGone() {
  if (!db_ || !fileId_) return;
  struct stat file {};
  const bool there = ::stat(path_.c_str(), &file) == 0;
  if (there && file.st_dev == fileId_->first && file.st_ino == fileId_->second) return;
  Debugger::Log("Preference database " + path_.string() + (there ? " was replaced" : " was removed") +
                " while the game ran; writing everything it holds again");
  Report(there ? "Progress cannot be saved: the save file was replaced"
               : "Progress cannot be saved: the save folder was removed");
  journalWorker_.reset();
  sqlite3_db_config(db_->db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // not into a file gone
  db_.reset();
  fileId_.reset();
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  // Whatever the file on disk holds now gives way to what was held here, once it is ours.
  clearAllPending_ = true;
  for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
  KeepOutWhileLocked();
}

// Another copy started on the folder while it was gone holds its lock: its save is left alone
// until it quits.
bool SqlitePrefsStore::KeepOutWhileLocked() {
  lockedOut_ = holdFolderLock && !holdFolderLock();
  if (lockedOut_) SetProblem("Progress cannot be saved: another copy of the game is using the save folder");
  return lockedOut_;
}

void SqlitePrefsStore::ReopenIfReadOnly() {
  if (!reopenAtSave_ || !db_) return;
  reopenAtSave_ = false;
  journalWorker_.reset();
  db_.reset();
  // The journal files a read-only connection made took the file's mode then; a file made
  // writable since gives them its own, or they would keep every later connection read-only.
  struct stat file {};
  if (::access(path_.c_str(), W_OK) != 0 || ::stat(path_.c_str(), &file) != 0) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string beside = path_.string() + suffix;
    if (::access(beside.c_str(), F_OK) == 0 && ::access(beside.c_str(), W_OK) != 0)
      ::chmod(beside.c_str(), file.st_mode & 07777);
  }
}

void SqlitePrefsStore::Save() {
  if (InBatch()) {
    saveAfterBatch_ = SaveWanted::Now;
    return;
  }
  NoticeFileGone();
  ReopenIfReadOnly();
  if (!Flush() || !db_) return;
  SyncJournal();
}

void SqlitePrefsStore::SaveInBackground() {
  if (InBatch()) {
    if (saveAfterBatch_ == SaveWanted::None) saveAfterBatch_ = SaveWanted::Background;
    return;
  }
  NoticeFileGone();
  ReopenIfReadOnly();
  if (!Flush() || !db_) return;
  LogWorkerProblem();
  Worker().RequestSync();
}

SqliteJournalWorker& SqlitePrefsStore::Worker() {
  if (!journalWorker_) journalWorker_ = std::make_unique<SqliteJournalWorker>(path_);
  return *journalWorker_;
}

// Only what is all on disk is worth a copy: not while writes wait or the file is in doubt.
void SqlitePrefsStore::KeepGoodCopy() {
  if (InBatch() || !db_) return;
  NoticeFileGone();
  if (!Flush() || !db_ || !WriteProblem().empty()) return;
  LogWorkerProblem();
  Worker().RequestGoodCopy();
}

// A value the layer above could not read back though its row's check held (written before
// rows had checks, or damaged before its check was taken): the copies may hold it as it was.
bool SqlitePrefsStore::RestoreFromGoodCopy(std::string_view key) {
  if (journalWorker_) journalWorker_->WaitUntilIdle();  // a copy being taken is not half read
  const std::optional<PrefsRows> copy = ReadGoodCopy(path_);
  if (!copy) return false;
  const auto it = copy->find(key);
  const auto held = values_.find(key);
  if (it == copy->end() || (held != values_.end() && held->second == it->second)) return false;
  Debugger::Log("Preference " + std::string(key) + " restored from the last good copy");
  Put(key, it->second);
  return true;
}

void SqlitePrefsStore::ExecForTest(const char* sql) {
  if (db_) sqlite3_exec(db_->db.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace Lumora
