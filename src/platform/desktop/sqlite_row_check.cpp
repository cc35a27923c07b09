/*
 * Hashes preference rows to tell sound ones from damaged ones, and XORs the row hashes into one
 * seal for the whole set. ScanCheckedRows steps through a query, has RowValue rebuild each value,
 * recomputes its RowCheck and files the row under sound or damaged. IsSoundCopy then compares the
 * seal of the sound rows with one such as StoredSeal reads. Stored checks are compared with
 * freshly computed ones, so changing the bytes fed to the hash, or their order, makes rows already
 * on disk read as damaged.
 */
#include "platform/desktop/sqlite_row_check.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <memory>

namespace Lumora {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

struct Fnv {
  std::uint64_t hash = kFnvOffset;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  }
  // Feeds the low byte first by shifting, so the hash doesn't depend on the machine's byte order:
  // 258 goes in as 2, 1 and six zeros.
  void AddWord(std::uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      const auto byte = static_cast<unsigned char>(word >> (8 * i));
      Add(&byte, 1);
    }
  }
};

struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Stmt PrepareOrNull(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return nullptr;
  }
  return Stmt(raw);
}

// One row as the value it was written as, or nullopt (with why) for a row that does not
// hold a value of its type: NULL cells, a BLOB, an int beyond 32 bits, an unknown type.
std::optional<PrefsValue> RowValue(sqlite3_stmt* stmt, std::string& why) {
  // Asked before column 2 is fetched as text or number, because SQLite leaves the reported type
  // undefined after a conversion.
  const int storage = sqlite3_column_type(stmt, 2);
  const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  const std::string_view type = typeText ? std::string_view(typeText) : std::string_view();
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
    // Checked before narrowing: 2147483648 is refused here instead of wrapping to a negative int.
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    why = "int out of the 32-bit range";
    return std::nullopt;
  }
  // INTEGER is accepted too, since column affinity can make SQLite store a whole float such as 3.0
  // as 3.
  if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    return static_cast<float>(sqlite3_column_double(stmt, 2));
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    // The byte count keeps text with embedded zeros whole, and is asked after the text so that it
    // measures the UTF-8 form.
    if (text) return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
  }
  why = "does not hold a value of its type";
  return std::nullopt;
}

}  // namespace

std::uint64_t RowCheck(std::string_view key, const PrefsValue& value) {
  Fnv fnv;
  // The length fixes where the key ends, so bytes can't move between the key and the type tag
  // unnoticed.
  fnv.AddWord(key.size());
  fnv.Add(key.data(), key.size());
  if (const int* i = std::get_if<int>(&value)) {
    fnv.Add("i", 1);
    // Going through uint32 stops sign extension: -1 is hashed as 4294967295 with four zero high
    // bytes.
    fnv.AddWord(static_cast<std::uint32_t>(*i));
  } else if (const float* f = std::get_if<float>(&value)) {
    fnv.Add("f", 1);
    fnv.AddWord(std::bit_cast<std::uint32_t>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    fnv.Add("s", 1);
    fnv.AddWord(s.size());
    fnv.Add(s.data(), s.size());
  }
  return fnv.hash;
}

// XOR makes the order of rows irrelevant and lets one row be taken out again: checks 5 and 9 seal
// to 12, and 12 ^ 5 gives back 9. No rows seal to 0.
std::uint64_t SealOf(const PrefsRows& rows, const std::set<std::string, std::less<>>& unchecked) {
  std::uint64_t seal = 0;
  for (const auto& [key, value] : rows) {
    if (!unchecked.contains(key)) seal ^= RowCheck(key, value);
  }
  return seal;
}

std::uint64_t SealCheck(std::uint64_t digest) {
  Fnv fnv;
  fnv.Add("seal", 4);
  fnv.AddWord(digest);
  return fnv.hash;
}

ReadRows ScanCheckedRows(sqlite3* db, const char* sql) {
  ReadRows read;
  const Stmt stmt = PrepareOrNull(db, sql);
  if (!stmt) {
    read.whole = false;
    return read;
  }
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    DamagedRow row;
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    if (keyText) row.key.assign(keyText, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
    // SQLite integers are signed, so the cast restores the upper half of the range: a stored -1 is
    // the check 18446744073709551615.
    if (sqlite3_column_type(stmt.get(), 3) == SQLITE_INTEGER)
      row.check = static_cast<std::uint64_t>(sqlite3_column_int64(stmt.get(), 3));
    row.value = RowValue(stmt.get(), row.why);
    if (!keyText) row.why = "has no key";
    else if (row.value && row.check && *row.check != RowCheck(row.key, *row.value))
      row.why = "does not match its check";
    // An empty why is what marks a row as sound. RowValue sets it whenever it returns no value, so
    // the dereference of row.value below relies on this test.
    if (!row.why.empty()) {
      read.damaged.push_back(std::move(row));
      continue;
    }
    // If a key comes twice the later row wins, so its unchecked mark has to follow that row as
    // well. This must precede the move of row.key.
    if (row.check) read.unchecked.erase(row.key);
    else read.unchecked.insert(row.key);
    read.sound.insert_or_assign(std::move(row.key), std::move(*row.value));
  }
  // Any other ending, such as a corrupt page or a busy database, keeps the rows read so far but
  // marks the read as partial.
  read.whole = rc == SQLITE_DONE;
  return read;
}

std::optional<std::uint64_t> StoredSeal(sqlite3* db) {
  const Stmt stmt = PrepareOrNull(db, "SELECT digest,sum FROM seal WHERE id=1");
  if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
  const auto digest = static_cast<std::uint64_t>(sqlite3_column_int64(stmt.get(), 0));
  const auto check = static_cast<std::uint64_t>(sqlite3_column_int64(stmt.get(), 1));
  if (check != SealCheck(digest)) return std::nullopt;
  return digest;
}

bool HasCheckColumn(sqlite3* db) {
  const Stmt stmt = PrepareOrNull(db, "SELECT count(*) FROM pragma_table_info('prefs') WHERE name='sum'");
  return stmt && sqlite3_step(stmt.get()) == SQLITE_ROW && sqlite3_column_int(stmt.get(), 0) == 1;
}

// A missing seal fails even when there are no rows. Unchecked rows don't affect the comparison, as
// SealOf skips them.
bool IsSoundCopy(const ReadRows& rows, std::optional<std::uint64_t> seal) {
  return rows.whole && rows.damaged.empty() && seal && *seal == SealOf(rows.sound, rows.unchecked);
}

}  // namespace Lumora
