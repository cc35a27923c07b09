// Damage experiment for the save file: flips one random byte of a copy of prefs.db, many
// times, opens each copy (beside the last good copies found next to the original) with the
// game's store in a child process, reads what the game reads and sorts the outcomes:
// unchanged, put back whole, changed but said, changed silently, the frontier lost, an
// abort. Run by hand or through tools/flip_save.sh:
//   ./build/flip_experiment DATA_DIR/prefs.db [flips] [seed]
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/service_context.h"
#include "platform/desktop/sqlite_good_copy.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "storage/damaged_records.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "storage/prefs.h"

namespace {
namespace fs = std::filesystem;
using Lumora::SqlitePrefsStore;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The numbers a player would notice: the balance, the frontier and the counters, as the
// game reads them (a frontier record that cannot be read is rebuilt, a value that does not
// decrypt is put back from the copy or read as its default).
using GameValues = std::array<int, 7>;
GameValues ReadGameValues(SqlitePrefsStore& store) {
  Lumora::ServiceContext services;
  services.prefs = &store;
  const Lumora::ServiceContext::Scope installed(services);
  Lumora::GameState::Reset();
  namespace Catalog = Lumora::PrefCatalog;
  return {Lumora::ReadPref(Catalog::Coins),
          Lumora::Prefs::UnlockedWorld(),
          Lumora::Prefs::UnlockedSubWorld(),
          Lumora::Prefs::UnlockedLevel(),
          Lumora::ReadPref(Catalog::TotalLevelsCrossed),
          Lumora::ReadPref(Catalog::TotalGamesPlayed),
          Lumora::ReadPref(Catalog::TotalExtraAdded)};
}

// What one damaged copy came to, as the child reports it.
enum Outcome : int { Unchanged, RestoredWhole, ChangedSaid, ChangedSilently, GameValueSilently, Outcomes };
struct Result {
  int outcome = Unchanged;
  int frontierLost = 0;
};

void PutCopy(const fs::path& dir, const std::string& bytes, const fs::path& original) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / SqlitePrefsStore::kFileName, std::ios::binary) << bytes;
  for (int generation = 1; generation <= Lumora::kGoodCopyGenerations; ++generation) {
    const fs::path copy = Lumora::GoodCopyPath(original, generation);
    std::error_code ec;
    if (fs::exists(copy, ec)) fs::copy_file(copy, Lumora::GoodCopyPath(dir / SqlitePrefsStore::kFileName, generation));
  }
}

struct Reference {
  std::map<std::string, Lumora::PrefsValue> entries;
  GameValues game{};
};

Result Judge(const fs::path& dir, const Reference& reference) {
  SqlitePrefsStore store(dir);
  const GameValues game = ReadGameValues(store);
  const auto entries = store.Entries();
  const bool said = !store.OpenReport().empty() || !Lumora::DamagedRecords::Report().empty();
  Result result;
  result.frontierLost = game[1] != reference.game[1] || game[2] != reference.game[2] || game[3] != reference.game[3];
  if (entries == reference.entries && game == reference.game) result.outcome = said ? RestoredWhole : Unchanged;
  else if (said) result.outcome = ChangedSaid;
  else result.outcome = game == reference.game ? ChangedSilently : GameValueSilently;
  if (std::getenv("FLIP_VERBOSE") && result.outcome >= ChangedSaid) {
    std::printf("    said: %s / %s\n", store.OpenReport().c_str(), Lumora::DamagedRecords::Report().c_str());
    for (const auto& [key, value] : reference.entries) {
      const auto it = entries.find(key);
      if (it == entries.end() || !(it->second == value)) std::printf("    differs: %s\n", key.c_str());
    }
  }
  return result;
}

// Runs the judgement in a child, so an abort is counted rather than ending the experiment.
std::optional<Result> JudgeInChild(const fs::path& dir, const Reference& reference) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const Result result = Judge(dir, reference);
    const int sent[2] = {result.outcome, result.frontierLost};
    std::fflush(stdout);
    _exit(write(fds[1], sent, sizeof sent) == sizeof sent ? 0 : 3);
  }
  close(fds[1]);
  int got[2] = {-1, 0};
  const bool read_ = read(fds[0], got, sizeof got) == sizeof got;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return Result{got[0], got[1]};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: flip_experiment PREFS_DB [flips] [seed]\n");
    return 2;
  }
  const fs::path original = argv[1];
  const std::string bytes = ReadAll(original);
  const int flips = argc > 2 ? std::atoi(argv[2]) : 300;
  std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261230u);
  char pattern[] = "/tmp/lumora-flips-XXXXXX";
  if (bytes.empty() || !mkdtemp(pattern)) return 1;
  const fs::path dir = pattern;

  Reference reference;
  {
    PutCopy(dir, bytes, original);
    SqlitePrefsStore store(dir);
    reference.entries = store.Entries();
    reference.game = ReadGameValues(store);
  }
  std::array<int, Outcomes> counts{};
  int frontierLost = 0, aborts = 0;
  for (int i = 0; i < flips; ++i) {
    std::string damaged = bytes;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
    damaged[at] = static_cast<char>(damaged[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
    PutCopy(dir, damaged, original);
    const std::optional<Result> result = JudgeInChild(dir, reference);
    if (!result) {
      ++aborts;
      std::printf("  offset %zu: the store aborted\n", at);
      continue;
    }
    ++counts[static_cast<std::size_t>(result->outcome)];
    frontierLost += result->frontierLost;
    if (result->outcome >= ChangedSilently) std::printf("  offset %zu: changed silently\n", at);
    if (result->frontierLost) std::printf("  offset %zu: the frontier lost\n", at);
  }
  fs::remove_all(dir);
  std::printf("%d single-byte flips of a %zu-byte prefs.db with %zu rows (good copies beside it: %s):\n", flips,
              bytes.size(), reference.entries.size(), fs::exists(Lumora::GoodCopyPath(original, 1)) ? "yes" : "no");
  std::printf("  opened unchanged, nothing said:             %d\n", counts[Unchanged]);
  std::printf("  damage found and put back whole, said:      %d\n", counts[RestoredWhole]);
  std::printf("  a value changed or lost, said:              %d\n", counts[ChangedSaid]);
  std::printf("  a stored value changed silently:            %d\n", counts[ChangedSilently]);
  std::printf("  balance, frontier or a counter, silently:   %d\n", counts[GameValueSilently]);
  std::printf("  frontier the game reads not intact:         %d\n", frontierLost);
  std::printf("  aborts:                                     %d\n", aborts);
  return 0;
}
