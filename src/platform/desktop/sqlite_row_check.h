#pragma once
// What lets the store tell a stored row from a damaged one: each row carries a check of its
// key, type and value, and the file carries a seal, the checks of all its rows folded into
// one, so a row that vanished or came back is noticed as surely as one that changed. Shared
// by the store's own connection and by the journal worker that verifies the last good copy.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs_store.h"

struct sqlite3;

namespace Lumora {

using PrefsRows = std::map<std::string, PrefsValue, std::less<>>;

// A hash of the row in which any single changed byte shows (64-bit FNV-1a over the key's
// length, the key, the type and the value's bytes).
std::uint64_t RowCheck(std::string_view key, const PrefsValue& value);
// The seal of a set of rows: their checks combined, so one row changes it by its own check.
// Rows that carry no check (written before checks, or by another program) are not in it.
std::uint64_t SealOf(const PrefsRows& rows, const std::set<std::string, std::less<>>& unchecked = {});

// A row as read that does not hold what its check says (or does not hold a value of its
// type). The key may itself be the damaged part.
struct DamagedRow {
  std::string key;
  std::optional<PrefsValue> value;  // nullopt: not a value of its type
  std::optional<std::uint64_t> check;
  std::string why;
};

// The rows of a read: those that hold what they say, and those that do not. A row written
// before rows had checks has none and is taken as it reads.
struct ReadRows {
  PrefsRows sound;
  std::set<std::string, std::less<>> unchecked;  // sound rows that carry no check
  std::vector<DamagedRow> damaged;
  bool whole = true;  // false: the scan stopped at a page it could not read
};

// Reads every row `sql` selects (key, type, value and check columns, in that order).
ReadRows ScanCheckedRows(sqlite3* db, const char* sql);
// The seal stored in the file, or nullopt when there is none or it is itself damaged.
std::optional<std::uint64_t> StoredSeal(sqlite3* db);
// True when the file has the check column (files from before it have none until opened for writing).
bool HasCheckColumn(sqlite3* db);

// A copy whose every row holds what its check says and whose rows match its seal.
bool IsSoundCopy(const ReadRows& rows, std::optional<std::uint64_t> seal);

inline constexpr const char* kCheckedSelect = "SELECT key,type,value,sum FROM prefs";
inline constexpr const char* kUncheckedSelect = "SELECT key,type,value,NULL FROM prefs";
inline constexpr const char* kCreateSeal =
    "CREATE TABLE IF NOT EXISTS seal(id INTEGER PRIMARY KEY CHECK(id = 1), digest INTEGER NOT NULL,"
    " sum INTEGER NOT NULL)";
inline constexpr const char* kWriteSeal =
    "INSERT INTO seal(id,digest,sum) VALUES(1,?1,?2)"
    " ON CONFLICT(id) DO UPDATE SET digest=excluded.digest, sum=excluded.sum";
// The check stored beside the seal's digest.
std::uint64_t SealCheck(std::uint64_t digest);

}  // namespace Lumora
