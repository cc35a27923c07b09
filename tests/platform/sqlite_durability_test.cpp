// What survives when the game does not close its store: a process killed while the worker
// copies the journal back, a damaged database beside a journal left by a kill, and the
// order of journal writes and syncs that a power cut would keep.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/prefs_dir_fixture.h"

namespace Lumora {
namespace {

using SqliteDurabilityTest = PrefsDirFixture;

const std::string kLongValue(3000, 'd');  // each commit of one adds a page to the journal

// Runs `body` in a child process that ends with raise(SIGKILL) while its store is still
// open, so nothing is closed or destroyed; returns once the child is gone.
template <class Body>
void InAKilledChild(Body body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    _exit(0);  // the body did not kill itself: seen below as an ordinary exit
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(SqliteDurabilityTest, AKillWhileTheWorkerCopiesTheJournalLosesAndDamagesNothing) {
  // Killed right after the first copy is asked for, a few writes later (the copy under way
  // beside the writer), and once it may have finished and the journal restarted.
  for (const int writesAfterRequest : {0, 3, 40}) {
    SCOPED_TRACE(writesAfterRequest);
    fs::remove_all(dir);
    fs::create_directories(dir);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    InAKilledChild([&] {
      close(pipeFds[0]);
      SqlitePrefsStore store(dir);
      int i = 0;
      for (; !store.journalWorker() && i < 4 * SqlitePrefsStore::kCheckpointPages; ++i) {
        store.SetString("key" + std::to_string(i), kLongValue + std::to_string(i));
      }
      for (int more = 0; more < writesAfterRequest; ++more, ++i) {
        store.SetString("key" + std::to_string(i), kLongValue + std::to_string(i));
      }
      store.SetInt("written", i);
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
      raise(SIGKILL);
    });
    close(pipeFds[1]);
    int written = 0;
    ASSERT_EQ(read(pipeFds[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
    close(pipeFds[0]);
    ASSERT_LT(written, 4 * SqlitePrefsStore::kCheckpointPages) << "the worker was never asked to copy";

    SqlitePrefsStore store(dir);
    EXPECT_TRUE(CorruptCopies().empty());  // the open's integrity check found nothing wrong
    EXPECT_EQ(store.GetInt("written"), written);
    int missing = 0;
    for (int i = 0; i < written; ++i) {
      if (store.GetString("key" + std::to_string(i)) != kLongValue + std::to_string(i)) ++missing;
    }
    EXPECT_EQ(missing, 0);
  }
}

TEST_F(SqliteDurabilityTest, ADamagedDatabaseIsSalvagedWithTheJournalAKillLeftBeside) {
  { SqlitePrefsStore(dir).SetString("old", "in the database file"); }  // closed: copied back
  InAKilledChild([&] {
    SqlitePrefsStore store(dir);
    store.SetString("recent", "only in the journal");
    store.Save();
    raise(SIGKILL);
  });
  const fs::path journal = dir / (std::string(SqlitePrefsStore::kFileName) + "-wal");
  ASSERT_TRUE(fs::exists(journal));
  const std::string journalBytes = ReadFile(journal);
  // The header's first line damaged: SQLite refuses the whole file.
  std::string database = ReadFile(dir / SqlitePrefsStore::kFileName);
  database.replace(0, 6, "LUMORA");
  WriteFile(dir / SqlitePrefsStore::kFileName, database);

  SqlitePrefsStore store(dir);
  const auto copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFile(copies[0]), database);
  EXPECT_EQ(ReadFile(copies[0].string() + "-wal"), journalBytes);  // moved aside with it
  EXPECT_EQ(store.GetString("old"), "in the database file");
  EXPECT_EQ(store.GetString("recent"), "only in the journal");
  ASSERT_TRUE(store.salvage().has_value());
  EXPECT_EQ(store.salvage()->recovered, 2);
}

// A VFS over the default one that logs, in order, each write and each sync of a journal
// file: what a power cut keeps is what was synced after it was written. A sync made on
// the thread that made the log is 's', one made on another thread 'S'.
class JournalIoLog {
 public:
  JournalIoLog() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "lumora-journal-log";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~JournalIoLog() { sqlite3_vfs_unregister(&vfs_); }

  std::vector<char> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  struct File {
    sqlite3_file base;
    JournalIoLog* log;
    bool journal;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  void Note(char event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<JournalIoLog*>(vfs->pAppData);
    File* file = Of(f);
    file->log = self;
    file->journal = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = self->real_->xOpen(self->real_, name, file->real(), flags, outFlags);
    file->base.pMethods = rc == SQLITE_OK && file->real()->pMethods ? &kMethods : nullptr;
    return rc;
  }
  static int Close(sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); }
  static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return Of(f)->real()->pMethods->xRead(Of(f)->real(), p, n, at);
  }
  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (Of(f)->journal) Of(f)->log->Note('w');
    return Of(f)->real()->pMethods->xWrite(Of(f)->real(), p, n, at);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
  }
  static int Sync(sqlite3_file* f, int flags) {
    const int rc = Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
    if (Of(f)->journal && rc == SQLITE_OK) {
      Of(f)->log->Note(std::this_thread::get_id() == Of(f)->log->maker_ ? 's' : 'S');
    }
    return rc;
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
  }
  static int Lock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), level); }
  static int Unlock(sqlite3_file* f, int level) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level); }
  static int Reserved(sqlite3_file* f, int* out) {
    return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
  }
  static int Control(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
  }
  static int Sector(sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); }
  static int Device(sqlite3_file* f) { return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real()); }
  static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); }
  static int ShmUnmap(sqlite3_file* f, int remove) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), remove); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Of(f)->real()->pMethods->xFetch(Of(f)->real(), at, n, out);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return Of(f)->real()->pMethods->xUnfetch(Of(f)->real(), at, p);
  }

  static constexpr sqlite3_io_methods kMethods = {
      3,        &Close,  &Read,   &Write,  &Truncate, &Sync,       &FileSize, &Lock,  &Unlock, &Reserved,
      &Control, &Sector, &Device, &ShmMap, &ShmLock,  &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch};

  const std::thread::id maker_ = std::this_thread::get_id();
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  std::mutex mutex_;
  std::vector<char> events_;
};

// Save() syncs on the caller's thread; SaveInBackground() leaves the sync to the worker,
// and the caller never waits for the disk.
TEST_F(SqliteDurabilityTest, EachSaveSyncsTheJournalAfterItsLastWrite) {
  struct Case {
    const char* what;
    void (*save)(SqlitePrefsStore&);
    char sync;
  };
  for (const Case& c :
       {Case{"Save", [](SqlitePrefsStore& s) { s.Save(); }, 's'}, Case{"SaveInBackground",
                                                                       [](SqlitePrefsStore& s) {
                                                                         s.SaveInBackground();
                                                                         ASSERT_NE(s.journalWorker(), nullptr);
                                                                         s.journalWorker()->WaitUntilIdle();
                                                                       },
                                                                       'S'}}) {
    SCOPED_TRACE(c.what);
    JournalIoLog io;
    SqlitePrefsStore store(dir / c.what);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      io.Clear();
      store.SetInt("round", round);
      store.SetString("text", std::to_string(round));
      const std::vector<char> beforeSave = io.Events();
      ASSERT_FALSE(beforeSave.empty());
      EXPECT_EQ(beforeSave.back(), 'w') << "a commit waits for a save to be synced";
      c.save(store);
      const std::vector<char> events = io.Events();
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back(), c.sync) << "a journal write after the last sync would be lost to a power cut";
      EXPECT_EQ(std::count(events.begin(), events.end(), c.sync == 's' ? 'S' : 's'), 0);
    }
  }
  EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace Lumora
