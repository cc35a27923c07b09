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

SqliteJournalWorker::SqliteJournalWorker(std::filesystem::path database)
    : database_(std::move(database)), worker_([this] { Work(); }) {}

SqliteJournalWorker::~SqliteJournalWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SqliteJournalWorker::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void SqliteJournalWorker::RequestSync() {
  {
    std::lock_guard lock(mutex_);
    syncRequested_ = true;
  }
  wake_.notify_one();
}

void SqliteJournalWorker::RequestGoodCopy() {
  {
    std::lock_guard lock(mutex_);
    copyRequested_ = true;
  }
  wake_.notify_one();
}

void SqliteJournalWorker::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return (!requested_ && !syncRequested_ && !copyRequested_ && !busy_) || stopping_; });
}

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
  DbHandle db;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || requested_ || syncRequested_ || copyRequested_; });
    // A copy asked for as the game closes is still taken: it holds the last writes of the run.
    if (stopping_ && !copyRequested_) break;
    const bool checkpoint = std::exchange(requested_, false);
    const bool sync = std::exchange(syncRequested_, false);
    const bool copy = std::exchange(copyRequested_, false);
    busy_ = true;
    lock.unlock();
    std::string problem;
    bool whole = false, synced = false;
    if (!db) db = OpenConnection(database_, problem);
    if (db && sync) synced = SyncJournal(db.get(), problem);
    if (db && checkpoint) {
      int journalFrames = 0, copiedFrames = 0;
      const int rc =
          sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalFrames, &copiedFrames);
      // Busy only means another checkpoint or a reader held part of it back: the next
      // request copies the rest.
      if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        problem = "checkpoint failed: " + SqliteErrorText(db.get(), rc);
      whole = rc == SQLITE_OK && journalFrames >= 0 && copiedFrames == journalFrames;
    }
    bool kept = false;
    if (db && copy) {
      const std::string refused = TakeGoodCopy(db.get(), database_);
      kept = refused.empty();
      if (!kept) problem = "no good copy kept: " + refused;
    }
    lock.lock();
    busy_ = false;
    if (whole) ++completed_;
    if (synced) ++synced_;
    if (kept) ++copied_;
    if (!problem.empty()) problem_ = problem;
    idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
  lock.unlock();
  db.reset();  // closed on this thread, before the store's own connection closes
}

}  // namespace Lumora
