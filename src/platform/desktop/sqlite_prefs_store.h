#pragma once
// The preference store on disk: prefs.db in the data dir, one typed row per key.
// Every write (or batch of writes) is its own committed transaction (WAL journal), so
// killing the process loses nothing already set and never half of a batch; Save() syncs
// the journal, which also makes the writes survive a power cut (what a commit under
// synchronous=FULL does, paid once per Save instead of once per write); SaveInBackground()
// has a SqliteJournalWorker sync it on a thread of its own. The journal is copied back
// into the database by that worker once it has grown, and whole at close.
// Each row carries a check and the file a seal over them all; at quiet moments the journal
// worker copies the file (SQLite's backup) into a last good copy, kept two deep. A row found
// damaged at open is put back from its check, the seal or that copy, and the player told.
// Reads are served from a copy of the table kept in memory: the data-dir lock makes
// this process the only writer. A write the disk refuses (full, read-only) is kept in
// that copy and retried on every later write and Save(); the game plays on meanwhile.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/cached_prefs_store.h"
#include "platform/desktop/sqlite_journal_worker.h"
#include "platform/desktop/sqlite_row_check.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Lumora {

class SqlitePrefsStore : public CachedPrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  static_assert(std::is_same_v<Values, PrefsRows>);

  // Opens (or creates) dataDir/prefs.db. A damaged file is moved aside to
  // prefs.db.corrupt-<UTC time> and every row that still reads is copied into a fresh
  // one. When no database can be opened at all (the data dir refuses files) the store
  // starts empty in memory, reports a WriteProblem() and keeps trying to open it.
  // How hard each commit waits for the disk: Normal syncs at checkpoints (a power cut may
  // take the last commits back), Full syncs every commit.
  enum class Sync { Normal, Full };
  static constexpr Sync kGameSync = Sync::Normal;
  // Journal pages that start a checkpoint on the worker, and the bound past which this
  // connection checkpoints itself (a worker that cannot keep up or cannot open the file).
  // Far below SQLite's own 1000: a journal of 4 MB fills a small disk before it is ever
  // copied back, and then the copy itself has no room.
  static constexpr int kCheckpointPages = 32;
  // A game that commits faster than the worker copies (autoplay's back-to-back frames) would
  // otherwise grow the journal past a small disk before it is copied back: then the copy itself
  // has no room, and nothing is saved for the rest of the run.
  static constexpr int kInlineCheckpointPages = 2 * kCheckpointPages;
  // What the journal's file is cut back to once it has been copied back whole.
  static constexpr int kJournalSizeLimitBytes = 64 * 1024;

  explicit SqlitePrefsStore(const std::filesystem::path& dataDir, Sync sync = kGameSync);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  void DeleteAll() override;
  void Save() override;
  // The sync is the journal worker's: no frame waits for the disk.
  void SaveInBackground() override;
  // Why the file could not be opened at all (empty while it is open): reads then come
  // from what this process wrote, not from the saved data.
  const std::string& OpenError() const { return openError_; }
  std::string OpenReport() const override { return openReport_; }
  // Has the journal worker copy the file as it is now into the last good copy.
  void KeepGoodCopy() override;
  bool RestoreFromGoodCopy(std::string_view key) override;

  const std::filesystem::path& path() const { return path_; }
  // The worker that syncs and checkpoints the journal; null until the first
  // SaveInBackground() or until the journal first grew past kCheckpointPages (tests wait
  // on it).
  SqliteJournalWorker* journalWorker() const { return journalWorker_.get(); }
  // Writes waiting for the disk (keys set or deleted since the last commit that worked).
  std::size_t PendingCount() const { return pending_.size() + (clearAllPending_ ? 1 : 0); }

  // What the open found in a damaged file: rows copied and rows dropped.
  struct Salvage {
    int recovered = 0;
    int dropped = 0;
    std::filesystem::path keptAs;
  };
  const std::optional<Salvage>& salvage() const { return salvage_; }

  // Runs when a save finds the file gone or replaced (the folder made again if it was gone):
  // true when this process holds the data dir's lock, taken again if it went with the folder;
  // false when another copy of the game took it meanwhile. The store then writes everything it
  // holds into the file, or nothing while the other copy runs (asking again at each save).
  std::function<bool()> holdFolderLock;

  // Test hooks: runs before each row of a commit is written and may refuse it the way the
  // disk would (or kill the process there); runs SQL on the connection (PRAGMA
  // max_page_count makes the disk full for real).
  enum class InjectedFault { None, DiskFull, ReadOnly, IoError };
  std::function<InjectedFault(std::string_view key)> beforeRowWrittenForTest;
  void ExecForTest(const char* sql);

  // The open database and its reused statements, and what an open read (defined where
  // SQLite is included).
  struct Connection;
  struct OpenedRows;

 private:
  void Commit() override { Flush(); }
  void BatchEnded() override;
  void OpenOrSalvage();
  void TakeRows(OpenedRows&& opened, bool salvaged);
  std::string ReportOpen() const;
  SqliteJournalWorker& Worker();
  void WatchJournal();
  void JournalGrew(int pages);
  void SyncJournal();
  void LogWorkerProblem();
  bool TryReopen();
  bool Flush();
  void WriteRows();
  bool TruncateJournal();
  void RememberFile();
  void NoticeFileGone();
  bool KeepOutWhileLocked();
  void KeepInMemory(const std::string& why, int rc);
  void ReopenIfReadOnly();
  void Report(const std::string& problem);

  std::filesystem::path dataDir_;
  Sync sync_;
  std::filesystem::path path_;
  std::unique_ptr<Connection> db_;
  std::unique_ptr<SqliteJournalWorker> journalWorker_;  // after db_: closed before it
  bool clearAllPending_ = false;
  // A save asked for inside a batch, done when the batch ends: saving then would commit half of it.
  enum class SaveWanted { None, Background, Now };
  SaveWanted saveAfterBatch_ = SaveWanted::None;
  std::string openReport_;
  std::string openError_;
  std::optional<Salvage> salvage_;
  // The check of every row as committed, and the seal over them (the file's, once committed).
  std::map<std::string, std::uint64_t, std::less<>> rowChecks_;
  std::uint64_t seal_ = 0;
  bool sealStale_ = false;
  bool lockedOut_ = false;  // another copy of the game holds the data dir: nothing is written             // the file's
                            // seal is not seal_: the next commit writes it
  int restored_ = 0, unrestored_ = 0;  // damaged rows the open put back, and those it could not
  std::optional<std::pair<dev_t, ino_t>> fileId_;
  bool reopenAtSave_ =
      false;  // the connection was refused as read-only  // the file opened, to notice another in its place
};

}  // namespace Lumora
