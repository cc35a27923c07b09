// Kill experiment for rewards: plays a journey a few levels at a time by autoplay (the player
// away from minutes to days between runs, so absence gifts and the day's reward come due), each run in
// a child SIGKILLed where it stands, either at a random frame or at the store's write of one
// of the rewards' records (the rubies owed, the balance, the ledger, the bonus points). After
// every kill the save must add up: the balance and the rubies still owed equal what the ruby
// ledger says was earned less what was spent. A reward paid twice makes it more, one lost
// less. Run by hand or through tools/kill_journey.sh:
//   ./build/kill_journey [kills] [seed]
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "platform/portable/game_prefs_store.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_ledger.h"
#include "screens/game_start.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "storage/prefs.h"

namespace {
namespace fs = std::filesystem;
using namespace Lumora;

constexpr int kLevelsPerRun = 3;
constexpr int kFramesPerRun = 1500;  // about what three levels take: a kill drawn past them is a run that ended
constexpr float kFrame = 1.f / 60.f;
// The records a reward's commits write; a kill is placed at one of their writes.
const std::array<const char*, 6> kRewardRecords = {"rubies_in_flight", "coins",         "ruby_ledger",
                                                   "extra_progress",   "out_game_time", "out_game_settled_time"};

struct Plan {
  double now = 0;                // the wall clock of the run: the player comes back after a while
  int frame = -1;                // kill at this frame, or
  const char* record = nullptr;  // at this record's `nth` write
  int nth = 0;
};

[[noreturn]] void KillHere() {
  raise(SIGKILL);
  _exit(99);
}

// One run of the game in this (child) process, killed as planned; returns when the run ended first.
void Run(const fs::path& dir, const Plan& plan) {
  Settings settings;
  settings.dataDir = dir;
  settings.contentDir = LUMORA_SOURCE_CONTENT_DIR;
  Settings::Current().contentDir = settings.contentDir;
  std::unique_ptr<PrefsStore> store;
  if (OpenGameStore(settings, store)) _exit(3);
  // The player lets the game send its notices: an absence then pays its gifts on return.
  store->SetInt("is_noti_1_enabled", 1);
  store->SetInt("is_noti_2_enabled", 1);
  if (plan.record) {
    auto* sqlite = dynamic_cast<SqlitePrefsStore*>(store.get());
    if (!sqlite) _exit(4);
    sqlite->beforeRowWrittenForTest = [&plan, seen = 0](std::string_view key) mutable {
      if (key == plan.record && ++seen == plan.nth) KillHere();
      return SqlitePrefsStore::InjectedFault::None;
    };
  }
  NullAudio audio;
  FakeWallClock clock;
  clock.now = plan.now;
  ServiceContext services;
  services.prefs = store.get();
  services.audio = &audio;
  services.clock = &clock;
  const ServiceContext::Scope installed(services);
  Engine engine;
  engine.camera().SetScreenSize(LogicalScreen::kWidth, LogicalScreen::kHeight);
  StartGame(engine, {std::nullopt, kLevelsPerRun});
  for (int frame = 0; !engine.quitRequested(); ++frame) {
    if (frame == plan.frame) KillHere();
    engine.Step(kFrame);
  }
  FinishGame(engine);
  store->Save();
}

// What the save says: the balance, the rubies owed, the ledger's sum, the frontier.
struct Books {
  std::int64_t balance = 0, owed = 0, expected = 0;
  bool ledger = false;
  int levels = 0;
};

Books Read(const fs::path& dir) {
  SqlitePrefsStore store(dir);
  ServiceContext services;
  services.prefs = &store;
  const ServiceContext::Scope installed(services);
  CSecurePrefs::ResetForTest();
  GameState::Reset();
  Books books;
  books.balance = CurrencyController::GetBalance();
  books.owed = PromisedRubies::Pending();
  const auto totals = RubyLedger::Read();
  books.ledger = totals.has_value();
  books.expected = totals ? totals->Expected() : CurrencyController::DEFAULT_CURRENCY;
  books.levels = store.GetInt("TotalLevelsCrossedTillNow");
  return books;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20270104u);
  char pattern[] = "/tmp/lumora-kills-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  int journeys = 1;
  fs::path dir = root / "1";
  int levelsBefore = 0;
  std::map<std::string, int> placed;
  double now = 1'799'000'000;  // January 2027
  int killed = 0, ended = 0, failed = 0, paidTwice = 0, lost = 0, atFrame = 0;
  for (int i = 0; killed < kills; ++i) {
    Plan plan;
    // Away from a few minutes to four days: the absence gifts and the day's reward come due.
    now += std::uniform_int_distribution<int>(60, 96 * 3600)(random);
    plan.now = now;
    if (i % 2 == 0) {
      plan.frame = std::uniform_int_distribution<int>(0, kFramesPerRun)(random);
    } else {
      plan.record = kRewardRecords[std::uniform_int_distribution<std::size_t>(0, kRewardRecords.size() - 1)(random)];
      plan.nth = std::uniform_int_distribution<int>(1, 6)(random);
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      Run(dir, plan);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++killed;
      if (plan.record) ++placed[plan.record];
      else ++atFrame;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      ++ended;
    } else {
      ++failed;
      std::printf("  run %d: ended by %s %d\n", i, WIFSIGNALED(status) ? "signal" : "exit code",
                  WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
    Books books = Read(dir);
    const std::int64_t held = books.balance + books.owed;
    if (held != books.expected) {
      (held > books.expected ? paidTwice : lost)++;
      std::printf("  run %d (%s %d): balance %lld + owed %lld, ledger %lld\n", i, plan.record ? plan.record : "frame",
                  plan.record ? plan.nth : plan.frame, static_cast<long long>(books.balance),
                  static_cast<long long>(books.owed), static_cast<long long>(books.expected));
    }
    // A run that ended without a level more has reached the journey's end: a new player starts.
    if (WIFEXITED(status) && books.levels == levelsBefore) {
      dir = root / std::to_string(++journeys);
      books = Books{};
    }
    levelsBefore = books.levels;
  }
  const Books last = Read(dir);
  fs::remove_all(root);
  std::printf("%d SIGKILLs over %d runs of %d levels in %d journeys (%d runs ended before their kill, %d failed):\n",
              killed, killed + ended + failed, kLevelsPerRun, journeys, ended, failed);
  std::printf("  at a random frame:  %d\n", atFrame);
  for (const auto& [record, count] : placed) std::printf("  at a write of %-22s %d\n", (record + ":").c_str(), count);
  std::printf("  the last journey: %d levels completed; balance %lld, owed %lld, ledger %lld\n", last.levels,
              static_cast<long long>(last.balance), static_cast<long long>(last.owed),
              static_cast<long long>(last.expected));
  std::printf("  the save more than the ledger (paid twice): %d\n", paidTwice);
  std::printf("  the save less than the ledger (lost):       %d\n", lost);
  return paidTwice + lost + failed > 0 ? 1 : 0;
}
