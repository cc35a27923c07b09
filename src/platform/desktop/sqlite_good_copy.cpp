#include "platform/desktop/sqlite_good_copy.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <system_error>

#include "platform/desktop/sqlite_connection.h"

namespace Lumora {
namespace fs = std::filesystem;

fs::path GoodCopyPath(const fs::path& database, int generation) {
  return database.string() + ".good-" + std::to_string(generation);
}

namespace {

// Copies every page in one step: the source's read lock is held only as long as the copy
// takes, and the store's own connection keeps committing into the journal meanwhile.
std::string Copy(sqlite3* source, sqlite3* target) {
  sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
  if (!backup) return "backup not started: " + SqliteErrorText(target, sqlite3_errcode(target));
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) return "backup failed: " + SqliteErrorText(target, stepped);
  if (finished != SQLITE_OK) return "backup failed: " + SqliteErrorText(target, finished);
  // A copy with no journal of its own reads whole from its one file, even where nothing may
  // be written beside it.
  if (const int rc = sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return "copy left in journal mode: " + SqliteErrorText(target, rc);
  return {};
}

}  // namespace

namespace {

// The save comes before its copies: one is taken only while the disk keeps room beyond it for
// the save to grow by a journal's worth, several times over.
bool RoomForACopy(const fs::path& database) {
  struct statvfs disk {};
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(database, ec);
  if (ec || ::statvfs(database.parent_path().c_str(), &disk) != 0) return false;
  const std::uintmax_t free = static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
  return free >= kGoodCopyRoomFactor * size + kGoodCopyRoomBytes;
}

}  // namespace

std::string TakeGoodCopy(sqlite3* source, const fs::path& database) {
  const fs::path fresh = database.string() + ".good-new";
  std::error_code ec;
  if (!RoomForACopy(database)) {
    // Copies kept from when there was room would take what the save needs now.
    for (int generation = 1; generation <= kGoodCopyGenerations; ++generation)
      fs::remove(GoodCopyPath(database, generation), ec);
    return "no room on the disk for a copy beside the save";
  }
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(fresh.string() + suffix, ec);
  std::string problem;
  {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const DbHandle target(raw);
    if (rc != SQLITE_OK) return "cannot create " + fresh.string() + ": " + SqliteErrorText(raw, rc);
    problem = Copy(source, raw);
    if (problem.empty() && !IsSoundCopy(ScanCheckedRows(raw, kCheckedSelect), StoredSeal(raw)))
      problem = "the copy does not hold what its checks say";
  }
  if (!problem.empty()) {
    fs::remove(fresh, ec);
    return problem;
  }
  for (int generation = kGoodCopyGenerations - 1; generation >= 1; --generation) {
    const fs::path from = GoodCopyPath(database, generation);
    if (fs::exists(from, ec)) fs::rename(from, GoodCopyPath(database, generation + 1), ec);
  }
  fs::rename(fresh, GoodCopyPath(database, 1), ec);
  if (ec) return "cannot keep the copy: " + ec.message();
  return {};
}

std::optional<PrefsRows> ReadGoodCopy(const fs::path& database) {
  for (int generation = 1; generation <= kGoodCopyGenerations; ++generation) {
    const fs::path copy = GoodCopyPath(database, generation);
    std::error_code ec;
    if (!fs::exists(copy, ec)) continue;
    sqlite3* raw = nullptr;
    const std::string uri = "file:" + copy.string() + "?immutable=1";
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const DbHandle db(raw);
    if (rc != SQLITE_OK) continue;
    ReadRows rows = ScanCheckedRows(raw, kCheckedSelect);
    if (IsSoundCopy(rows, StoredSeal(raw))) return std::move(rows.sound);
  }
  return std::nullopt;
}

}  // namespace Lumora
