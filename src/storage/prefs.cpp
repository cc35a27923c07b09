/*
 * Reads and writes the player's progress records with the keys and defaults of the catalogue. The
 * frontier (world, sub-world, level) is cached in GameState: the first getter to find its part
 * unread loads all three, checks them against the other saved data and, where they are damaged or
 * behind, rebuilds and stores them. Its setters write the store and then the cache. The other
 * records have no cache here, so those calls go to the store.
 */
#include "storage/prefs.h"

#include <array>
#include <optional>
#include <tuple>

#include "engine/debugger.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"
#include "storage/frontier_recovery.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/secure_prefs_error.h"

namespace Lumora {
namespace {
using namespace PrefCatalog;

// Whether the player has won a level: every win at the frontier writes all three records, so
// one missing then was lost, not never written.
bool HasWonALevel() {
  // The win counter is tried first. If it shows nothing, a furthest known level other than the
  // default position counts as proof too.
  if (ReadPref(PrefCatalog::TotalLevelsCrossed) > 0) return true;
  const std::optional<LevelPosition> reached = FurthestReachedLevel(ServiceContext::Current().Prefs().Entries());
  return reached && *reached != LevelPosition{};
}

// The three frontier records are read together, so that one that cannot be read, or is
// missing beside the others, is rebuilt from them and the levels the store knows of, never
// taken as 0.
void ReadFrontier() {
  // Caches, keys and parts run in parallel: index 0 is the world, 1 the sub-world, 2 the level,
  // the order the comparisons below need.
  int* caches[] = {&GameState::unlockedWorld, &GameState::unlockedSubWord, &GameState::unlockedLevel};
  const PrefKey<int>* keys[] = {&PrefCatalog::UnlockedWorld, &PrefCatalog::UnlockedSubWorld,
                                &PrefCatalog::UnlockedLevel};
  std::array<std::optional<int>, 3> parts;
  bool damaged = false;
  bool absent[3] = {};
  int missing = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    absent[i] = *caches[i] == GameState::kNotRead && !CSecurePrefs::HasKey(keys[i]->prefix);
    missing += absent[i] ? 1 : 0;
  }
  // In a new game all three are absent and no win is known, so lost stays false and the catalogue
  // defaults are used below. The saved data is searched for a win only when a record is missing.
  const bool lost = missing > 0 && HasWonALevel();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (lost && absent[i]) {
      Debugger::Log("Missing frontier record " + std::string(keys[i]->prefix));
      damaged = true;
      continue;
    }
    try {
      parts[i] =
          *caches[i] != GameState::kNotRead ? *caches[i] : CSecurePrefs::GetInt(keys[i]->prefix, keys[i]->defaultValue);
      // Thrown inside the try so that a negative value takes the same path as an unreadable one:
      // its part is emptied and the frontier is rebuilt.
      if (*parts[i] < 0) throw SecurePrefsError("stored value of " + std::string(keys[i]->prefix) + " is negative");
    } catch (const SecurePrefsError& error) {
      Debugger::Log(std::string("Unreadable frontier record (") + error.what() + ")");
      parts[i].reset();
      damaged = true;
    }
  }
  // A store that found damage at open may have put back older values: the frontier is then
  // held against the levels the saved data knows, and never left behind them.
  const bool doubted = !ServiceContext::Current().Prefs().OpenReport().empty();
  if (!damaged && !doubted) {
    for (std::size_t i = 0; i < parts.size(); ++i) *caches[i] = *parts[i];
    return;
  }
  // Two estimates of how far the player got, of which the later one wins. The tuples compare world
  // first, then sub-world, then level: (1, 0, 3) is beyond (0, 4, 9).
  std::optional<LevelPosition> reached = FurthestReachedLevel(ServiceContext::Current().Prefs().Entries());
  const LevelPosition counted = PositionAfterLevels(ReadPref(PrefCatalog::TotalLevelsCrossed));
  if (!reached || std::tie(counted.world, counted.subWorld, counted.level) >
                      std::tie(reached->world, reached->subWorld, reached->level))
    reached = counted;
  if (!damaged) {
    // The records are readable but in doubt. With (1, 2, 0) stored and (1, 1, 5) reached they are
    // ahead, so they are kept as they are.
    if (std::tie(*parts[0], *parts[1], *parts[2]) >= std::tie(reached->world, reached->subWorld, reached->level)) {
      for (std::size_t i = 0; i < parts.size(); ++i) *caches[i] = *parts[i];
      return;
    }
    // All three parts are dropped, not just the one that lags, so the stale values have no say in
    // the rebuild.
    Debugger::Log("Frontier behind the levels the saved data knows");
    parts = {};
  }
  const LevelPosition rebuilt = RecoverFrontier(parts, reached);
  Debugger::Log("Frontier rebuilt as " + LevelPositionText(rebuilt) + " from the levels the saved data knows");
  GameState::frontierRecovered = true;
  // Lives to the end of the function, so that the three rebuilt records are committed together.
  PrefsBatch batch;
  const int values[] = {rebuilt.world, rebuilt.subWorld, rebuilt.level};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    WritePref(*keys[i], values[i]);
    *caches[i] = values[i];
  }
}

// A miss on one part fills all three, so the cache passed in must be one of the GameState fields
// that ReadFrontier loads; that is why it can be returned right after the call.
int CachedRead(int& cache, const PrefKey<int>&) {
  if (cache == GameState::kNotRead) ReadFrontier();
  return cache;
}
// Changes one part only. Moving the frontier from (0, 4, 9) to (1, 0, 0) takes three calls, and
// with just the world set the cached triple is (1, 4, 9).
void CachedWrite(int& cache, const PrefKey<int>& key, int value) {
  WritePref(key, value);
  cache = value;
}
// Flags kept as plain ints: 1 is on, anything else off.
bool ReadFlag(const PrefKey<int>& key) { return ReadPref(key) == 1; }
void WriteFlag(const PrefKey<int>& key, bool on) { WritePref(key, on ? 1 : 0); }
}  // namespace

int Prefs::UnlockedWorld() { return CachedRead(GameState::unlockedWorld, PrefCatalog::UnlockedWorld); }
void Prefs::SetUnlockedWorld(int value) { CachedWrite(GameState::unlockedWorld, PrefCatalog::UnlockedWorld, value); }
int Prefs::UnlockedSubWorld() { return CachedRead(GameState::unlockedSubWord, PrefCatalog::UnlockedSubWorld); }
void Prefs::SetUnlockedSubWorld(int value) {
  CachedWrite(GameState::unlockedSubWord, PrefCatalog::UnlockedSubWorld, value);
}
int Prefs::UnlockedLevel() { return CachedRead(GameState::unlockedLevel, PrefCatalog::UnlockedLevel); }
void Prefs::SetUnlockedLevel(int value) { CachedWrite(GameState::unlockedLevel, PrefCatalog::UnlockedLevel, value); }

// The getters can load and even rebuild the frontier, so this check may write to the store.
bool Prefs::IsLastLevel() {
  return GameState::currentWorld == UnlockedWorld() && GameState::currentSubWorld == UnlockedSubWorld() &&
         GameState::currentLevel == UnlockedLevel();
}

// One record serves whichever level is in play, as its key holds no position; PuzzleSlot decides
// whether a level may use it.
std::vector<std::string> Prefs::GetLevelProgress() { return ReadPref(LevelProgress); }
bool Prefs::SetLevelProgress(const std::vector<std::string>& progress) { return WritePref(LevelProgress, progress); }
// Through the encrypted store so the entry goes even if keys were stored hashed.
void Prefs::ClearLevelProgress() { CSecurePrefs::DeleteKey(LevelProgress.prefix); }

std::vector<int> Prefs::GetPanWordIndexes(int world, int subWorld, int level) {
  return ReadPref(PanWordIndexes, PanWordIndexes.Key(world, subWorld, level));
}
void Prefs::SetPanWordIndexes(int world, int subWorld, int level, const std::vector<int>& indexes) {
  WritePref(PanWordIndexes, PanWordIndexes.Key(world, subWorld, level), indexes);
}
std::vector<std::string> Prefs::GetExtraWords(int world, int subWorld, int level) {
  return ReadPref(ExtraWords, ExtraWords.Key(world, subWorld, level));
}
bool Prefs::SetExtraWords(int world, int subWorld, int level, const std::vector<std::string>& extraWords) {
  return WritePref(ExtraWords, ExtraWords.Key(world, subWorld, level), extraWords);
}

// Inside Prefs the bare name would find the method itself, so the catalogue key has to be
// qualified.
int Prefs::ExtraProgress() { return ReadPref(PrefCatalog::ExtraProgress); }
void Prefs::SetExtraProgress(int value) { WritePref(PrefCatalog::ExtraProgress, value); }
int Prefs::ExtraTarget() { return ReadPref(PrefCatalog::ExtraTarget); }
void Prefs::SetExtraTarget(int value) { WritePref(PrefCatalog::ExtraTarget, value); }
int Prefs::TotalExtraAdded() { return ReadPref(PrefCatalog::TotalExtraAdded); }
void Prefs::SetTotalExtraAdded(int value) { WritePref(PrefCatalog::TotalExtraAdded, value); }

int Prefs::GetNumHint(int world, int subWorld, int level) {
  return ReadPref(NumHintUsed, NumHintUsed.Key(world, subWorld, level));
}
void Prefs::AddToNumHint(int world, int subWorld, int level) {
  WritePref(NumHintUsed, NumHintUsed.Key(world, subWorld, level), GetNumHint(world, subWorld, level) + 1);
}

bool Prefs::IsNoti1Enabled() { return ReadFlag(PrefCatalog::IsNoti1Enabled); }
void Prefs::SetNoti1Enabled(bool enabled) { WriteFlag(PrefCatalog::IsNoti1Enabled, enabled); }
bool Prefs::IsNoti2Enabled() { return ReadFlag(PrefCatalog::IsNoti2Enabled); }
void Prefs::SetNoti2Enabled(bool enabled) { WriteFlag(PrefCatalog::IsNoti2Enabled, enabled); }
int Prefs::Noti3Ruby() { return ReadPref(PrefCatalog::Noti3Ruby); }
void Prefs::SetNoti3Ruby(int value) { WritePref(PrefCatalog::Noti3Ruby, value); }
int Prefs::Noti4Ruby() { return ReadPref(PrefCatalog::Noti4Ruby); }
void Prefs::SetNoti4Ruby(int value) { WritePref(PrefCatalog::Noti4Ruby, value); }
int Prefs::Noti5Ruby() { return ReadPref(PrefCatalog::Noti5Ruby); }
void Prefs::SetNoti5Ruby(int value) { WritePref(PrefCatalog::Noti5Ruby, value); }
int Prefs::Noti6Ruby() { return ReadPref(PrefCatalog::Noti6Ruby); }
void Prefs::SetNoti6Ruby(int value) { WritePref(PrefCatalog::Noti6Ruby, value); }
int Prefs::Noti7Ruby() { return ReadPref(PrefCatalog::Noti7Ruby); }
void Prefs::SetNoti7Ruby(int value) { WritePref(PrefCatalog::Noti7Ruby, value); }

}  // namespace Lumora
