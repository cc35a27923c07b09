/*
 * Keeps typed key-value settings in an SQLite table, with a full copy in memory. Opening the store
 * checks the database's layout and integrity, loads its rows into values_ and prepares the write
 * statements; reads are then answered from the map alone. A write goes to the database first and
 * to the map once that has succeeded, so a write that throws leaves the map as it was. Errors
 * while opening come in two kinds: UnreadableDatabase makes the constructor move the file aside
 * and try once more with an empty one, while PrefsStoreError goes straight to the caller.
 */
#include "platform/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/debugger.h"
#include "engine/typed_prefs_lookup.h"

namespace Lumora {
namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps what was bound: the string "12" stays
// TEXT. A numeric column would turn it into the integer 12, which the loader would reject as not a
// string.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK(type = 'int' OR type = 'float' OR type = 'string'),"
    " value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version=1;";
// The type is replaced along with the value, so a key may change from int to string in one write.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key,type,value) VALUES(?1,?2,?3)"
    " ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key=?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key,type,value FROM prefs";
constexpr int kBusyTimeoutMs = 2000;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Raised while opening when the file is not a preference database we can read.
struct UnreadableDatabase {
  std::string reason;
};

std::string ErrorText(sqlite3* db, int rc) {
  return std::string(sqlite3_errstr(rc)) + (db ? std::string(": ") + sqlite3_errmsg(db) : std::string());
}

// A damaged or foreign file is unreadable; anything else (busy, I/O, permissions) is an
// error of the moment and must not get a good database moved aside.
[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& what) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, or 3 *
  // 256 + 11, and 779 & 0xff gives 11, SQLITE_CORRUPT. Without the mask such a code would count as
  // an error of the moment.
  const int primary = rc & 0xff;
  const std::string text = what + ": " + ErrorText(db, rc);
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT) throw UnreadableDatabase{text};
  throw PrefsStoreError(text);
}

StmtHandle Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  StmtHandle stmt(raw);
  if (rc != SQLITE_OK) Fail(db, rc, std::string("preparing ") + sql);
  return stmt;
}

// Runs every statement in the text, which the schema needs as it holds two; Prepare compiles just
// the first.
void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  sqlite3_free(message);  // the connection still holds the same text for Fail
  if (rc != SQLITE_OK) Fail(db, rc, sql);
}

// A column's text; NULL only when SQLite ran out of memory (the layout check below rules
// out NULL cells), which must not be taken for an empty value.
std::string_view ColumnText(sqlite3* db, sqlite3_stmt* stmt, int column) {
  // The text is fetched before its byte count, so the count belongs to the UTF-8 form. The view
  // points into the statement and dies at its next step, reset or finalize; copy what must last
  // longer.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) throw PrefsStoreError("reading a column: " + ErrorText(db, sqlite3_errcode(db)));
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// Runs a one-row query and returns its first column as text.
std::string QueryText(sqlite3* db, const char* sql) {
  StmtHandle stmt = Prepare(db, sql);
  const int rc = sqlite3_step(stmt.get());
  // No row and a NULL cell both come back as empty text, which matches none of the answers
  // OpenConnection accepts as good.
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
    columns.push_back(std::string(ColumnText(db, stmt.get(), 0)) + "/" + std::to_string(sqlite3_column_int(stmt.get(), 1)) +
                      "/" + std::to_string(sqlite3_column_int(stmt.get(), 2)));
  }
  if (rc != SQLITE_DONE) Fail(db, rc, "reading the table layout");
  // Each entry reads name/primary key position/NOT NULL flag, so "key/1/1" is the first key column
  // and refuses NULL. Declared types and the CHECK rule are not compared; the loader tests every
  // row's type itself.
  return columns == std::vector<std::string>{"key/1/1", "type/0/1", "value/0/1"};
}

// The stamp has 16 characters and no colons, so it fits in a file name. It is good to one second,
// and MoveAside numbers the names that collide.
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
  for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) target = base + "." + std::to_string(n);
  // The suffix goes after the new name, so a moved journal still pairs with its moved database.
  // Left behind, an old -wal file would sit beside the fresh database under the name SQLite looks
  // for.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = path.string() + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target + suffix, ec);
    if (ec) throw PrefsStoreError("cannot move unreadable " + from.string() + " aside: " + ec.message());
  }
  return target;
}

}  // namespace

// Members are destroyed in reverse order, so the statements are finalized before the connection
// closes. Keep db first.
struct SqlitePrefsStore::Connection {
  DbHandle db;
  StmtHandle upsert, remove, removeAll;
};

namespace {

std::unique_ptr<SqlitePrefsStore::Connection> OpenConnection(const fs::path& path,
                                                              std::map<std::string, PrefsValue, std::less<>>& values) {
  auto connection = std::make_unique<SqlitePrefsStore::Connection>();
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the result is
  // checked; the error text also reads from it.
  connection->db.reset(raw);
  if (rc != SQLITE_OK) throw PrefsStoreError("cannot open " + path.string() + ": " + ErrorText(raw, rc));
  sqlite3* db = raw;
  if (const int extended = sqlite3_extended_result_codes(db, 1); extended != SQLITE_OK) {
    throw PrefsStoreError("cannot enable extended result codes: " + ErrorText(db, extended));
  }
  if (const int busy = sqlite3_busy_timeout(db, kBusyTimeoutMs); busy != SQLITE_OK) {
    throw PrefsStoreError("cannot set busy timeout: " + ErrorText(db, busy));
  }
  if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal") throw PrefsStoreError("cannot use a WAL journal on " + path.string());
  Exec(db, "PRAGMA synchronous=NORMAL");
  const std::string tables = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type='table'");
  const std::string ours = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'");
  if (ours == "0") {
    if (tables != "0") throw UnreadableDatabase{"the database holds other tables and no prefs table"};
    Exec(db, kCreateSchema);
  } else if (!HasExpectedColumns(db)) {
    throw UnreadableDatabase{"the prefs table has an unexpected layout"};
  }
  if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok") {
    throw UnreadableDatabase{"integrity check failed: " + check};
  }

  // An earlier attempt may have loaded some rows before it hit a bad one; the retry must not
  // inherit them.
  values.clear();
  StmtHandle all = Prepare(db, kSelectAll);
  int step;
  while ((step = sqlite3_step(all.get())) == SQLITE_ROW) {
    const int storage = sqlite3_column_type(all.get(), 2);
    std::string key(ColumnText(db, all.get(), 0));
    const std::string_view type = ColumnText(db, all.get(), 1);
    if (type == "int" && storage == SQLITE_INTEGER) {
      values.emplace(std::move(key), static_cast<int>(sqlite3_column_int64(all.get(), 2)));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      // SQLite may hold a whole number as INTEGER, which is accepted here and converted: 3 loads
      // as 3.0f.
      values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(all.get(), 2)));
    } else if (type == "string" && storage == SQLITE_TEXT) {
      values.emplace(std::move(key), std::string(ColumnText(db, all.get(), 2)));
    } else {
      // One bad row condemns the whole file: it is moved aside complete, and no entry is dropped
      // silently.
      throw UnreadableDatabase{"entry '" + key + "' does not hold a value of its type"};
    }
  }
  if (step != SQLITE_DONE) Fail(db, step, "reading entries");

  // Prepared last because compiling them needs the prefs table to exist.
  connection->upsert = Prepare(db, kUpsert);
  connection->remove = Prepare(db, kDelete);
  connection->removeAll = Prepare(db, kDeleteAll);
  return connection;
}

// Resets a reused statement even when the step threw.
struct StatementRun {
  sqlite3_stmt* stmt;
  // Text is bound with SQLITE_STATIC, so the statement holds pointers into the caller's strings;
  // clearing the bindings drops them before those strings go away. The result of the reset just
  // repeats the step's error, which has been reported already.
  ~StatementRun() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

// Unlike Fail, this raises PrefsStoreError for every code, so damage met after opening is reported
// and the file stays in place.
void Check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK) throw PrefsStoreError(std::string(what) + ": " + ErrorText(db, rc));
}

void StepToDone(sqlite3* db, sqlite3_stmt* stmt, const char* what) {
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) throw PrefsStoreError(std::string(what) + ": " + ErrorText(db, rc));
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const fs::path& dataDir) : path_(dataDir / kFileName) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) throw PrefsStoreError("cannot create data dir " + dataDir.string() + ": " + ec.message());
  try {
    // If this throws, unwinding has already closed the local connection and its statements.
    db_ = OpenConnection(path_, values_);
  } catch (const UnreadableDatabase& unreadable) {
    db_.reset();  // the file must be closed before it can be moved
    const fs::path aside = MoveAside(path_);
    Debugger::Log("Preference database " + path_.string() + " is unreadable (" + unreadable.reason + "); moved it to " +
                  aside.string() + " and started a fresh one");
    try {
      db_ = OpenConnection(path_, values_);
    } catch (const UnreadableDatabase& again) {
      throw PrefsStoreError("cannot create a fresh " + path_.string() + ": " + again.reason);
    }
  }
}

// Defaulted here because destroying a Connection needs its full definition.
SqlitePrefsStore::~SqlitePrefsStore() = default;

// Writes made by another process after loading are not seen by the getters, since values_ is
// filled only on opening.
int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return LookupTyped(values_, key, defaultValue);
}
std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return LookupTyped(values_, key, std::string(defaultValue));
}
bool SqlitePrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SqlitePrefsStore::Upsert(std::string_view key, const PrefsValue& value) {
  sqlite3* db = db_->db.get();
  sqlite3_stmt* stmt = db_->upsert.get();
  StatementRun run{stmt};
  Check(db, sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC), "binding a key");
  if (const int* i = std::get_if<int>(&value)) {
    Check(db, sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC), "binding a type");
    Check(db, sqlite3_bind_int(stmt, 3, *i), "binding a value");
  } else if (const float* f = std::get_if<float>(&value)) {
    Check(db, sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC), "binding a type");
    // SQLite turns a bound NaN into NULL, which the NOT NULL rule refuses, so storing one throws
    // and the old value stays.
    Check(db, sqlite3_bind_double(stmt, 3, static_cast<double>(*f)), "binding a value");
  } else {
    const std::string& s = std::get<std::string>(value);
    Check(db, sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC), "binding a type");
    Check(db, sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC), "binding a value");
  }
  StepToDone(db, stmt, "writing a preference");
  values_.insert_or_assign(std::string(key), value);
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) { Upsert(key, value); }
void SqlitePrefsStore::SetFloat(std::string_view key, float value) { Upsert(key, value); }
// A string is built explicitly because a view does not convert to PrefsValue by itself.
void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { Upsert(key, std::string(value)); }

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  sqlite3* db = db_->db.get();
  sqlite3_stmt* stmt = db_->remove.get();
  StatementRun run{stmt};
  Check(db, sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC), "binding a key");
  // Deleting an absent key matches no rows and still ends in SQLITE_DONE, so it is no error.
  StepToDone(db, stmt, "deleting a preference");
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SqlitePrefsStore::DeleteAll() {
  sqlite3* db = db_->db.get();
  StatementRun run{db_->removeAll.get()};
  StepToDone(db, db_->removeAll.get(), "deleting all preferences");
  values_.clear();
}

// Each write is already committed to the WAL, but with synchronous=NORMAL a power cut can lose
// recent commits. This copies the WAL into the main file, syncs it and empties the WAL. If another
// connection is in the way it waits up to the busy timeout, then throws.
void SqlitePrefsStore::Save() {
  sqlite3* db = db_->db.get();
  Check(db, sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
        "flushing preferences to disk");
}

// The stored map uses a transparent comparator and is a different type, so the entries are copied
// one by one.
std::map<std::string, PrefsValue> SqlitePrefsStore::Entries() const { return {values_.begin(), values_.end()}; }

}  // namespace Lumora
