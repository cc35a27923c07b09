#pragma once
// The last good copies of the save: prefs.db.good-1 (the newest) and prefs.db.good-2, taken
// with SQLite's online backup at quiet moments and kept only once every row of the copy holds
// what its check says. A value found damaged at the next open is put back from them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/sqlite_row_check.h"

struct sqlite3;

namespace Lumora {

inline constexpr int kGoodCopyGenerations = 2;
// A copy is taken only with this many times the save's size free, and this much more (the
// journal's worth the save may need); on a fuller disk the copies are removed instead.
inline constexpr std::uintmax_t kGoodCopyRoomFactor = 4;
inline constexpr std::uintmax_t kGoodCopyRoomBytes = 512 * 1024;

std::filesystem::path GoodCopyPath(const std::filesystem::path& database, int generation);

// Copies the database `source` is connected to into a fresh file, checks it and makes it the
// newest copy (the older ones move down a generation, the oldest goes). Returns why no copy
// was kept, or empty.
std::string TakeGoodCopy(sqlite3* source, const std::filesystem::path& database);

// The rows of the newest copy that is still sound, or nullopt when none is.
std::optional<PrefsRows> ReadGoodCopy(const std::filesystem::path& database);

}  // namespace Lumora
