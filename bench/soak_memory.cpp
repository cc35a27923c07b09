// Memory over a long play: four whole journeys (all 534 levels each) in one process,
// played by the autoplayer on a real SQLite store, with the resident set size printed at
// levels 10, 1,000 and 2,000. Not a speed benchmark; run it by hand:
//   ./build/soak_memory [journeys]
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/settings.h"
#include "engine/engine.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "platform/portable/game_prefs_store.h"
#include "screens/autoplayer.h"
#include "screens/game_start.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Lumora;
  const int journeys = argc > 1 ? std::atoi(argv[1]) : 4;
  constexpr int kJourneyLevels = 534;
  char pattern[] = "/tmp/lumora-soak-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  Settings& settings = Settings::Current();
  settings.dataDir = pattern;
  settings.contentDir = Settings::FindContentDir(argv[0]);
  std::unique_ptr<PrefsStore> store;
  if (auto error = OpenGameStore(settings, store)) {
    std::fprintf(stderr, "soak: %s\n", error->c_str());
    return 1;
  }
  ServiceContext services;
  services.prefs = store.get();
  const ServiceContext::Scope installed(services);
  std::freopen("/dev/null", "w", stdout);  // the autoplayer's line per level
  int played = 0;
  int nextMark = 0;
  const int marks[] = {10, 1000, 2000};
  for (int journey = 0; journey < journeys; ++journey) {
    store->DeleteAll();
    GameState::Reset();
    Engine engine;
    engine.camera().SetScreenSize(480, 800);
    StartGame(engine, {std::nullopt, kJourneyLevels});
    Autoplayer* player = engine.FindFirst<Autoplayer>();
    while (!engine.quitRequested()) {
      engine.Step(1.f / 60.f);
      if (nextMark < 3 && played + player->levelsPlayed >= marks[nextMark]) {
        std::fprintf(stderr, "level %5d: %ld KiB resident, %zu ciphers cached\n", marks[nextMark], ResidentKiB(),
                     CSecurePrefs::CachedCipherCount());
        ++nextMark;
      }
    }
    played += player->levelsPlayed;
    std::fprintf(stderr, "journey %d done: %d levels in all, %ld KiB resident\n", journey + 1, played, ResidentKiB());
  }
  std::filesystem::remove_all(pattern);
  return 0;
}
