/*
 * Words SQLite failures as one line of text, and syncs a connection's journal file directly,
 * without a checkpoint.
 */
#include "platform/desktop/sqlite_connection.h"

namespace Lumora {

std::string SqliteErrorText(sqlite3* db, int rc) {
  const std::string code = sqlite3_errstr(rc);
  // The connection's message often only repeats the code's.
  const std::string message = db ? sqlite3_errmsg(db) : "";
  return message.empty() || message == code ? code : code + ": " + message;
}

std::optional<int> SyncWalJournal(sqlite3* db) {
  sqlite3_file* journal = nullptr;
  const int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
  // SQLite can hand back a file object that is not open; its pMethods is then null, and xSync
  // cannot be called through it.
  if (rc != SQLITE_OK || !journal || !journal->pMethods) return std::nullopt;
  return journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
}

}  // namespace Lumora
