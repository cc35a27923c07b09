#pragma once
// What the preference store's connection and its journal worker's share: closing a
// connection, how long one waits for the other's locks, SQLite's errors as a line, and the
// journal's sync.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

namespace Lumora {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

inline constexpr int kSqliteBusyTimeoutMs = 2000;

// The result code's text, and the connection's message when it says more.
std::string SqliteErrorText(sqlite3* db, int rc);

// Syncs the journal of the connection's database through the connection's own descriptor,
// which writes out what every connection wrote to it: SQLite's result code, or nothing when
// no journal is open (a file that refused the WAL journal syncs at each commit).
std::optional<int> SyncWalJournal(sqlite3* db);

}  // namespace Lumora
