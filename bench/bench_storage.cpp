// The preference stores beside the raw library calls they are built on, in one run:
//   SecureGetIntCached  vs RawAesDecrypt   (a read of a key already used)
//   SecureGetIntFirst   vs RawPbkdf2       (a first read: key derivation)
//   GamePbkdf2          vs RawPbkdf2       (the game's derivation against OpenSSL's, same bytes)
//   PlainSetInt         vs RawSqliteUpsert (one committed write)
//   WordSave/WinCommit  under synchronous=NORMAL and FULL (the game's per-word save and
//                       the win's batch; max_ms is the slowest one, the frame it would cost)
//   GoodCopy            the last good copy (backup and its check) of a save of N rows, on the
//                       journal worker's thread: what a quiet moment costs that thread
//   KeepGoodCopyCall    what asking for that copy costs the frame that asks
// The machine is often busy; compare with --benchmark_repetitions=6
// --benchmark_enable_random_interleaving=true and read the medians.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "platform/desktop/sqlite_good_copy.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/portable/crypto.h"
#include "storage/csecure_prefs.h"
#include "storage/secure_prefs_config.h"

namespace {
using namespace Lumora;
namespace fs = std::filesystem;

constexpr const char* kKey = "coins";

struct TempDir {
  fs::path path;
  TempDir() {
    char pattern[] = "/tmp/lumora-bench-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path); }
};

// A SQLite store in a temporary dir installed as the current store, holding kKey.
struct SecureFixture {
  TempDir dir;
  std::shared_ptr<SqlitePrefsStore> store = std::make_shared<SqlitePrefsStore>(dir.path);
  ServiceContext services{.prefs = store.get()};
  const ServiceContext::Scope installed{services};
  SecureFixture() {
    CSecurePrefs::ResetForTest();
    CSecurePrefs::SetInt(kKey, 123456);
  }
};

struct DerivedKey {
  unsigned char bytes[48];
  DerivedKey() {
    const std::string password = CSecurePrefs::getEncryptionPassword(kKey);
    const auto salt = *SecurePrefsConfig::ParseKdfSalt(SecurePrefsConfig::kDefaultKdfSaltHex);
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), CSecurePrefs::kKdfIterations, sizeof bytes, bytes);
  }
};

void SecureGetIntCached(benchmark::State& state) {
  SecureFixture fixture;
  benchmark::DoNotOptimize(CSecurePrefs::GetInt(kKey));
  for (auto _ : state) benchmark::DoNotOptimize(CSecurePrefs::GetInt(kKey));
}
BENCHMARK(SecureGetIntCached);

void RawAesDecrypt(benchmark::State& state) {
  SecureFixture fixture;
  const DerivedKey key;
  const Crypto::Bytes cipher = *Crypto::Base64Decode(fixture.store->GetString(kKey));
  unsigned char plain[64];
  for (auto _ : state) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, last = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.bytes, key.bytes + 32);
    EVP_DecryptUpdate(ctx, plain, &n, cipher.data(), static_cast<int>(cipher.size()));
    EVP_DecryptFinal_ex(ctx, plain + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(RawAesDecrypt);

void SecureGetIntFirst(benchmark::State& state) {
  SecureFixture fixture;
  for (auto _ : state) {
    CSecurePrefs::ResetForTest();
    benchmark::DoNotOptimize(CSecurePrefs::GetInt(kKey));
  }
}
BENCHMARK(SecureGetIntFirst)->Unit(benchmark::kMicrosecond);

void RawPbkdf2(benchmark::State& state) {
  const std::string password = CSecurePrefs::getEncryptionPassword(kKey);
  const auto salt = *SecurePrefsConfig::ParseKdfSalt(SecurePrefsConfig::kDefaultKdfSaltHex);
  unsigned char out[48];
  for (auto _ : state) {
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), CSecurePrefs::kKdfIterations, sizeof out, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(RawPbkdf2)->Unit(benchmark::kMicrosecond);

// The game's own derivation of the same bytes (hash states of the pads made once).
void GamePbkdf2(benchmark::State& state) {
  const std::string password = CSecurePrefs::getEncryptionPassword(kKey);
  const auto salt = *SecurePrefsConfig::ParseKdfSalt(SecurePrefsConfig::kDefaultKdfSaltHex);
  for (auto _ : state)
    benchmark::DoNotOptimize(Crypto::Pbkdf2HmacSha1(password, salt, CSecurePrefs::kKdfIterations, 48));
}
BENCHMARK(GamePbkdf2)->Unit(benchmark::kMicrosecond);

void PlainSetInt(benchmark::State& state) {
  TempDir dir;
  SqlitePrefsStore store(dir.path);
  int i = 0;
  for (auto _ : state) store.SetInt("TotalGamesPlayedTillNow", ++i);
}
BENCHMARK(PlainSetInt)->Unit(benchmark::kMicrosecond);

// The same table and journal settings, driven directly: one upsert per transaction.
void RawSqliteUpsert(benchmark::State& state) {
  TempDir dir;
  sqlite3* db = nullptr;
  sqlite3_open((dir.path / "raw.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key,type,value) VALUES(?1,'int',?2)"
                     " ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value",
                     -1, &stmt, nullptr);
  int i = 0;
  for (auto _ : state) {
    sqlite3_bind_text(stmt, 1, "TotalGamesPlayedTillNow", -1, SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, ++i);
    if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("upsert failed");
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(RawSqliteUpsert)->Unit(benchmark::kMicrosecond);

// Runs `save` on a fresh store with the benchmark's sync mode (argument 0 Normal, 1 Full),
// after `prepare` (untimed), and reports the slowest run as max_ms: the frame it would cost.
template <class Prepare, class SaveOnce>
void MeasureSaves(benchmark::State& state, Prepare prepare, SaveOnce save) {
  TempDir dir;
  SqlitePrefsStore store(dir.path, static_cast<SqlitePrefsStore::Sync>(state.range(0)));
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  CSecurePrefs::ResetForTest();
  double slowest = 0;
  int i = 0;
  for (auto _ : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    save(store, ++i);
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["max_ms"] = slowest;
}

// A found word: the level's progress and the wheel order, as the board saves them.
void WordSave(benchmark::State& state) {
  MeasureSaves(
      state, [] {},
      [](PrefsStore& store, int i) {
        CSecurePrefs::SetString("level_progress", "AwMDAw==|1110001010" + std::to_string(i % 10));
        store.SetString("pan_word_indexes_v2_0_0_3", "2|0|1|3");
      });
}

// A win: progress cleared, two counters, the three frontier records, one commit.
void WinCommit(benchmark::State& state) {
  MeasureSaves(
      state, [] { CSecurePrefs::SetString("level_progress", "AwMDAw==|1110001010"); },
      [](PrefsStore& store, int i) {
        PrefsBatch batch;
        CSecurePrefs::DeleteKey("level_progress");
        store.SetInt("TotalGamesPlayedTillNow", i);
        store.SetInt("TotalLevelsCrossedTillNow", i);
        CSecurePrefs::SetInt("unlocked_world", i / 90);
        CSecurePrefs::SetInt("unlocked_sub_world", i / 18 % 5);
        CSecurePrefs::SetInt("unlocked_level", i % 18);
      });
}

BENCHMARK(WordSave)
    ->Arg(static_cast<int>(SqlitePrefsStore::Sync::Normal))
    ->Arg(static_cast<int>(SqlitePrefsStore::Sync::Full))
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WinCommit)
    ->Arg(static_cast<int>(SqlitePrefsStore::Sync::Normal))
    ->Arg(static_cast<int>(SqlitePrefsStore::Sync::Full))
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond);

// A save of `rows` rows of the sizes a journey writes (420 after 100 levels).
void FillSave(SqlitePrefsStore& store, int rows) {
  PrefsBatch batch;
  for (int i = 0; i < rows; ++i) store.SetString("extra_words_" + std::to_string(i), std::string(44, 'w'));
}

void GoodCopy(benchmark::State& state) {
  TempDir dir;
  {
    SqlitePrefsStore store(dir.path);
    ServiceContext services{.prefs = &store};
    const ServiceContext::Scope installed{services};
    FillSave(store, static_cast<int>(state.range(0)));
  }
  sqlite3* source = nullptr;
  sqlite3_open((dir.path / SqlitePrefsStore::kFileName).c_str(), &source);
  for (auto _ : state) {
    if (!TakeGoodCopy(source, dir.path / SqlitePrefsStore::kFileName).empty()) state.SkipWithError("no copy kept");
  }
  sqlite3_close(source);
}
BENCHMARK(GoodCopy)->Arg(420)->Arg(4000)->ArgName("rows")->Unit(benchmark::kMillisecond);

void KeepGoodCopyCall(benchmark::State& state) {
  TempDir dir;
  SqlitePrefsStore store(dir.path);
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  FillSave(store, 420);
  for (auto _ : state) {
    store.KeepGoodCopy();
    state.PauseTiming();
    store.journalWorker()->WaitUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(KeepGoodCopyCall)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
