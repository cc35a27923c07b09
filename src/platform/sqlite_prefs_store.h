#pragma once
// The preference store on disk: prefs.db in the data dir, one typed row per key.
// Every write is its own committed transaction (WAL journal, synchronous=NORMAL), so
// killing the process loses nothing already set; Save() checkpoints the journal into
// the database with a sync, which also makes the writes survive a power cut.
// Reads are served from a copy of the table kept in memory: the data-dir lock makes
// this process the only writer.
#include <filesystem>
#include <memory>

#include "engine/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Lumora {

class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // Opens (or creates) dataDir/prefs.db. A file that is not a readable preference
  // database is moved aside to prefs.db.corrupt-<UTC time> and a fresh one is made.
  // Throws PrefsStoreError when no usable database can be opened.
  explicit SqlitePrefsStore(const std::filesystem::path& dataDir);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  std::map<std::string, PrefsValue> Entries() const override;

  const std::filesystem::path& path() const { return path_; }

 // The open database and its reused statements (defined where SQLite is included).
  struct Connection;

 private:
  void Upsert(std::string_view key, const PrefsValue& value);

  std::filesystem::path path_;
  std::unique_ptr<Connection> db_;
  std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace Lumora
