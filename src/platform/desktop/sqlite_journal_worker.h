#pragma once
// The preference journal's (the WAL's) disk work, on a worker thread with a connection of
// its own, so that no frame of the game waits for the disk: syncing the journal, which
// makes every commit in it survive a power cut, and copying it back into the database once
// it has grown. The store's own connection never checkpoints while this one works; the
// journal is only bounded by it. A checkpoint is safe at any moment: it syncs the journal
// before it copies and the database after, and the writer keeps committing meanwhile. The
// worker also takes the last good copy of the file (sqlite_good_copy.h), after the sync and
// checkpoint asked for with it.
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/serial_worker.h"
#include "platform/desktop/sqlite_connection.h"

namespace Lumora {

class SqliteJournalWorker {
 public:
  explicit SqliteJournalWorker(std::filesystem::path database);
  ~SqliteJournalWorker();  // finishes the work under way and a copy asked for, then closes its connection
  SqliteJournalWorker(const SqliteJournalWorker&) = delete;
  SqliteJournalWorker& operator=(const SqliteJournalWorker&) = delete;

  // Asks for one checkpoint soon; requests made while one waits are the same request.
  void Request();
  // Asks for the journal to be synced soon, covering every commit made before the call.
  void RequestSync();
  // Asks for the file as it is now to be kept as the last good copy, soon.
  void RequestGoodCopy();
  // Waits until every request made so far is done (tests, and a read of the copies).
  void WaitUntilIdle();
  // Checkpoints that copied the whole journal.
  int CompletedCount();
  // Syncs of the journal that worked.
  int SyncCount();
  // Good copies taken and kept.
  int GoodCopyCount();
  // Why the last checkpoint or sync failed, once (empty when none did since the last
  // call); the store logs it on its own thread.
  std::string TakeProblem();

 private:
  // Marks what is asked for and, unless a run is queued already, queues one: requests made
  // while one waits are taken by that run.
  void Ask(bool SqliteJournalWorker::*flag);
  void Work();

  const std::filesystem::path database_;
  std::mutex mutex_;
  bool requested_ = false, syncRequested_ = false, copyRequested_ = false, queued_ = false, stopping_ = false;
  bool everQueued_ = false;
  int completed_ = 0, synced_ = 0, copied_ = 0;
  std::string problem_;
  DbHandle db_;          // the worker's own connection, touched on its thread only
  SerialWorker worker_;  // last: joined (its queue run) before what its jobs use goes
};

}  // namespace Lumora
