// A purchase: the rubies taken and the item delivered in one store batch. Logic on the main
// thread, timed on a memory store that counts its commits (the figure to hold under 100 µs and
// at one commit), beside the same purchase on the SQLite store, whose commit is the disk's part;
// and, in the same run, one bare encrypted write for scale.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/shop/owned_themes.h"
#include "rewards/shop/purchase.h"
#include "rewards/shop/shop_prices.h"
#include "storage/csecure_prefs.h"
#include "storage/play_statistics.h"
#include "storage/pref_access.h"
#include "ui/themes.h"

namespace Lumora {
namespace {

constexpr int kRich = 1 << 30;  // a balance no run of the benchmark spends
constexpr char kLook[] = "sakura";

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char pattern[] = "/tmp/lumora-bench-shop-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// The two purchases: a chosen letter (the balance and the record of play) and a look (the
// balance, the looks owned and the one in use). Before each look its record is cleared (not
// timed as the purchase's commit), so every iteration delivers for real.
void BuyChosenLetter() {
  Purchase::Reset();  // the benchmark buys many times in one frame
  Purchase::Buy(ShopPrices::kChosenLetter, [] { PlayStatistics::CountChosenLetter(); });
}
void BuyLook() {
  Purchase::Reset();
  Purchase::Buy(ShopPrices::Theme(kLook), [] {
    OwnedThemes::Add(kLook);
    Themes::Choose(kLook);
  });
}
void Unbuy(PrefsStore& store) { store.DeleteKey(PrefCatalog::OwnedThemes.prefix); }
void NothingToUndo(PrefsStore&) {}

template <class Store>
void Measure(benchmark::State& state, Store& store, void (*undo)(PrefsStore&), void (*buy)()) {
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  CSecurePrefs::ResetForTest();
  CurrencyController::SetBalance(kRich);
  buy();  // the keys' derivations (done ahead at start in the game) out of the timing
  long commits = 0, purchases = 0;
  for (auto _ : state) {
    undo(store);
    if constexpr (std::is_same_v<Store, MemoryPrefsStore>) {
      const long before = store.commitCount;
      buy();
      commits += store.commitCount - before;
    } else {
      buy();
    }
    ++purchases;
  }
  if constexpr (std::is_same_v<Store, MemoryPrefsStore>)
    state.counters["commits_per_purchase"] = static_cast<double>(commits) / static_cast<double>(purchases);
}

void BM_ChosenLetterPurchase(benchmark::State& state) {
  MemoryPrefsStore store;
  Measure(state, store, NothingToUndo, BuyChosenLetter);
}
BENCHMARK(BM_ChosenLetterPurchase)->Unit(benchmark::kMicrosecond);

void BM_LookPurchase(benchmark::State& state) {
  MemoryPrefsStore store;
  Measure(state, store, Unbuy, BuyLook);
}
BENCHMARK(BM_LookPurchase)->Unit(benchmark::kMicrosecond);

void BM_ChosenLetterPurchaseOnSqlite(benchmark::State& state) {
  TempDir dir;
  SqlitePrefsStore store(dir.path);
  Measure(state, store, NothingToUndo, BuyChosenLetter);
}
BENCHMARK(BM_ChosenLetterPurchaseOnSqlite)->Unit(benchmark::kMicrosecond);

void BM_LookPurchaseOnSqlite(benchmark::State& state) {
  TempDir dir;
  SqlitePrefsStore store(dir.path);
  Measure(state, store, Unbuy, BuyLook);
}
BENCHMARK(BM_LookPurchaseOnSqlite)->Unit(benchmark::kMicrosecond);

// The baseline: one encrypted int written, the unit a purchase is made of.
void BM_OneEncryptedWrite(benchmark::State& state) {
  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};
  CSecurePrefs::ResetForTest();
  int i = 0;
  CSecurePrefs::SetInt("coins", i);
  for (auto _ : state) CSecurePrefs::SetInt("coins", ++i);
}
BENCHMARK(BM_OneEncryptedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
