// Damage experiment for the save file: flips one random byte of a copy of prefs.db, many
// times, opens each copy with the game's store and sorts the outcomes. Run by hand:
//   ./build/flip_experiment DATA_DIR/prefs.db [flips] [seed]
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/service_context.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace {
namespace fs = std::filesystem;
using Lumora::SqlitePrefsStore;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The frontier as the game reads it (rebuilt when a record cannot be read).
std::array<int, 3> GameFrontier(SqlitePrefsStore& store) {
  Lumora::ServiceContext services;
  services.prefs = &store;
  const Lumora::ServiceContext::Scope installed(services);
  Lumora::GameState::Reset();
  return {Lumora::Prefs::UnlockedWorld(), Lumora::Prefs::UnlockedSubWorld(), Lumora::Prefs::UnlockedLevel()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: flip_experiment PREFS_DB [flips] [seed]\n");
    return 2;
  }
  const std::string original = ReadAll(argv[1]);
  const int flips = argc > 2 ? std::atoi(argv[2]) : 300;
  std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261230u);
  char pattern[] = "/tmp/lumora-flips-XXXXXX";
  if (original.empty() || !mkdtemp(pattern)) return 1;
  const fs::path dir = pattern;
  const auto openCopy = [&](const std::string& bytes) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / SqlitePrefsStore::kFileName, std::ios::binary) << bytes;
    return std::make_unique<SqlitePrefsStore>(dir);
  };
  const auto referenceStore = openCopy(original);
  const auto reference = referenceStore->Entries();
  const std::array<int, 3> referenceFrontier = GameFrontier(*referenceStore);
  const char* frontier[] = {"unlocked_world", "unlocked_sub_world", "unlocked_level"};

  std::vector<int> salvageLosses;
  int gameFrontierLost = 0;
  int unchanged = 0, changedUnnoticed = 0, salvagedWhole = 0, salvagedPartly = 0, frontierLost = 0, rowsLost = 0;
  for (int i = 0; i < flips; ++i) {
    std::string damaged = original;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
    damaged[at] = static_cast<char>(damaged[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
    const auto store = openCopy(damaged);
    const auto entries = store->Entries();
    int lost = 0;
    for (const auto& [key, value] : reference) {
      const auto it = entries.find(key);
      if (it == entries.end() || !(it->second == value)) ++lost;
    }
    bool frontierOk = true;
    for (const char* key : frontier) {
      const auto it = entries.find(key);
      frontierOk = frontierOk && it != entries.end() && it->second == reference.at(key);
    }
    frontierLost += !frontierOk;
    gameFrontierLost += GameFrontier(*store) != referenceFrontier;
    rowsLost += lost;
    if (!store->salvage()) (lost == 0 ? unchanged : changedUnnoticed)++;
    else (lost == 0 ? salvagedWhole : salvagedPartly)++;
    if (store->salvage() && lost > 0) salvageLosses.push_back(lost);
    if (std::getenv("FLIP_VERBOSE") && lost > 1) std::printf("offset %zu lost %d\n", at, lost);
  }
  fs::remove_all(dir);
  std::printf("%d single-byte flips of a %zu-byte prefs.db with %zu rows:\n", flips, original.size(), reference.size());
  std::printf("  opened unchanged:                      %d\n", unchanged);
  std::printf("  opened, a value changed unnoticed:     %d\n", changedUnnoticed);
  std::printf("  salvaged, every row kept:              %d\n", salvagedWhole);
  std::printf("  salvaged, some rows lost:              %d\n", salvagedPartly);
  std::sort(salvageLosses.begin(), salvageLosses.end());
  std::printf("  rows lost per partly salvaged copy:   ");
  for (const int lost : salvageLosses) std::printf(" %d", lost);
  std::printf("\n");
  std::printf("  copies that lost anything:             %d (%d rows in all)\n", changedUnnoticed + salvagedPartly,
              rowsLost);
  std::printf("  frontier records not intact:           %d\n", frontierLost);
  std::printf("  frontier the game reads not intact:    %d\n", gameFrontierLost);
  return 0;
}
