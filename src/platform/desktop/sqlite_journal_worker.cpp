#include "platform/desktop/sqlite_journal_worker.h"

#include <utility>

#include "platform/desktop/sqlite_connection.h"
#include "platform/desktop/sqlite_good_copy.h"

namespace Lumora {
namespace {

// The worker's own connection. Never creates the file: the store made it, and one moved
// aside must not come back.
DbHandle OpenConnection(const std::filesystem::path& database, std::string& problem) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  DbHandle db(raw);
  // A connection learns that the file is in WAL mode, and opens the journal, at its first
  // read; until then a checkpoint does nothing and says so with -1 frames.
  int opened = rc;
  if (opened == SQLITE_OK) opened = sqlite3_busy_timeout(raw, kSqliteBusyTimeoutMs);
  if (opened == SQLITE_OK) opened = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (opened == SQLITE_OK) return db;
  problem = "cannot open " + database.string() + " to work on its journal: " + SqliteErrorText(raw, opened);
  return nullptr;
}

bool SyncJournal(sqlite3* db, std::string& problem) {
  const std::optional<int> rc = SyncWalJournal(db);
  if (!rc) return false;
  if (*rc == SQLITE_OK) return true;
  problem = "journal sync failed: " + SqliteErrorText(db, *rc);
  return false;
}

}  // namespace

SqliteJournalWorker::SqliteJournalWorker(std::filesystem::path database) : database_(std::move(database)) {}

SqliteJournalWorker::~SqliteJournalWorker() {
  bool close = false;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    close = everQueued_;
  }
  // After the run queued, if any: the connection is closed on the worker's thread, before the
  // store's own connection closes.
  if (close) worker_.Post([this] { db_.reset(); });
}

void SqliteJournalWorker::Ask(bool SqliteJournalWorker::*flag) {
  {
    std::lock_guard lock(mutex_);
    this->*flag = true;
    if (queued_) return;
    queued_ = everQueued_ = true;
  }
  worker_.Post([this] { Work(); });
}

void SqliteJournalWorker::Request() { Ask(&SqliteJournalWorker::requested_); }
void SqliteJournalWorker::RequestSync() { Ask(&SqliteJournalWorker::syncRequested_); }
void SqliteJournalWorker::RequestGoodCopy() { Ask(&SqliteJournalWorker::copyRequested_); }

void SqliteJournalWorker::WaitUntilIdle() { worker_.Flush(); }

int SqliteJournalWorker::GoodCopyCount() {
  std::lock_guard lock(mutex_);
  return copied_;
}

int SqliteJournalWorker::CompletedCount() {
  std::lock_guard lock(mutex_);
  return completed_;
}

int SqliteJournalWorker::SyncCount() {
  std::lock_guard lock(mutex_);
  return synced_;
}

std::string SqliteJournalWorker::TakeProblem() {
  std::lock_guard lock(mutex_);
  return std::exchange(problem_, std::string());
}

void SqliteJournalWorker::Work() {
  bool checkpoint = false, sync = false, copy = false;
  {
    std::lock_guard lock(mutex_);
    queued_ = false;
    // A copy asked for as the game closes is still taken, after the sync and checkpoint asked
    // for with it: it holds the last writes of the run. Without one, a closing store asks nothing.
    const bool run = !stopping_ || copyRequested_;
    checkpoint = std::exchange(requested_, false) && run;
    sync = std::exchange(syncRequested_, false) && run;
    copy = std::exchange(copyRequested_, false);
  }
  if (!checkpoint && !sync && !copy) return;
  std::string problem;
  bool whole = false, synced = false, kept = false;
  if (!db_) db_ = OpenConnection(database_, problem);
  if (db_ && sync) synced = SyncJournal(db_.get(), problem);
  if (db_ && checkpoint) {
    int journalFrames = 0, copiedFrames = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalFrames, &copiedFrames);
    // Busy only means another checkpoint or a reader held part of it back: the next
    // request copies the rest.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) problem = "checkpoint failed: " + SqliteErrorText(db_.get(), rc);
    whole = rc == SQLITE_OK && journalFrames >= 0 && copiedFrames == journalFrames;
  }
  if (db_ && copy) {
    const std::string refused = TakeGoodCopy(db_.get(), database_);
    kept = refused.empty();
    if (!kept) problem = "no good copy kept: " + refused;
  }
  std::lock_guard lock(mutex_);
  if (whole) ++completed_;
  if (synced) ++synced_;
  if (kept) ++copied_;
  if (!problem.empty()) problem_ = problem;
}

}  // namespace Lumora
