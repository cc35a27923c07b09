/*
 * Sends each record of a puzzle to one of two places: a daily puzzle's under a key made from its
 * date, a journey level's through Prefs or the records of the level in play. A set dailyDay
 * chooses the daily side. Found rows and seconds pass through KeepsProgress first, except when a
 * daily puzzle is cleared; wheel order, bonus words and hints are kept regardless.
 */
#include "storage/puzzle_slot.h"

#include "engine/civil_date.h"
#include "storage/csecure_prefs.h"
#include "storage/daily_records.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
using namespace PrefCatalog;
// This text is part of the daily keys, so a change to its format would leave the saved records
// unfound.
std::string DayName(std::int64_t day) { return CivilDate::FromDayNumber(day).IsoText(); }
}  // namespace

// A copy taken now: the slot goes on naming this puzzle after GameState moves on.
PuzzleSlot PuzzleSlot::Current() { return {GameState::CurrentPosition(), GameState::currentDailyDay}; }

std::vector<int> PuzzleSlot::WheelOrder() const {
  if (dailyDay) return ReadPref(DailyPanWordIndexes, DailyPanWordIndexes.Key(DayName(*dailyDay)));
  return Prefs::GetPanWordIndexes(position.world, position.subWorld, position.level);
}

void PuzzleSlot::SetWheelOrder(const std::vector<int>& indexes) const {
  if (dailyDay) WritePref(DailyPanWordIndexes, DailyPanWordIndexes.Key(DayName(*dailyDay)), indexes);
  else Prefs::SetPanWordIndexes(position.world, position.subWorld, position.level, indexes);
}

std::vector<std::string> PuzzleSlot::BonusWords() const {
  if (dailyDay) return ReadPref(DailyExtraWords, DailyExtraWords.Key(DayName(*dailyDay)));
  return Prefs::GetExtraWords(position.world, position.subWorld, position.level);
}

bool PuzzleSlot::SetBonusWords(const std::vector<std::string>& words) const {
  if (dailyDay) return WritePref(DailyExtraWords, DailyExtraWords.Key(DayName(*dailyDay)), words);
  return Prefs::SetExtraWords(position.world, position.subWorld, position.level, words);
}

int PuzzleSlot::HintsUsed() const {
  if (dailyDay) return ReadPref(DailyNumHintUsed, DailyNumHintUsed.Key(DayName(*dailyDay)));
  return Prefs::GetNumHint(position.world, position.subWorld, position.level);
}

void PuzzleSlot::AddHintUsed() const {
  if (dailyDay) WritePref(DailyNumHintUsed, DailyNumHintUsed.Key(DayName(*dailyDay)), HintsUsed() + 1);
  else Prefs::AddToNumHint(position.world, position.subWorld, position.level);
}

// A journey level's rows and seconds sit in single records with no position in the key, so a slot
// for another level must be turned away, or it would read or overwrite those of the level in play.
bool PuzzleSlot::KeepsProgress() const {
  if (dailyDay) return !DailyRecords::IsSolved(*dailyDay);
  return position == GameState::CurrentPosition() && Prefs::IsLastLevel();
}

std::vector<std::string> PuzzleSlot::Progress() const {
  if (!KeepsProgress()) return {};
  if (dailyDay) return ReadPref(DailyProgress, DailyProgress.Key(DayName(*dailyDay)));
  return Prefs::GetLevelProgress();
}

bool PuzzleSlot::SetProgress(const std::vector<std::string>& progress) const {
  if (!KeepsProgress()) return false;
  if (dailyDay) return WritePref(DailyProgress, DailyProgress.Key(DayName(*dailyDay)), progress);
  return Prefs::SetLevelProgress(progress);
}

// A daily puzzle is cleared even once solved, as its records are its own. A journey level has to
// be cleared while it is still both the current level and the frontier; after that nothing is
// deleted.
void PuzzleSlot::ClearProgress() const {
  if (dailyDay) {
    CSecurePrefs::DeleteKey(DailyProgress.Key(DayName(*dailyDay)));
    DeletePref(DailyProgressSeconds, DailyProgressSeconds.Key(DayName(*dailyDay)));
  } else if (KeepsProgress()) {
    Prefs::ClearLevelProgress();
    DeletePref(LevelProgressSeconds, LevelProgressSeconds.Key());
  }
}

int PuzzleSlot::SecondsPlayed() const {
  if (!KeepsProgress()) return 0;
  if (dailyDay) return ReadPref(DailyProgressSeconds, DailyProgressSeconds.Key(DayName(*dailyDay)));
  return ReadPref(LevelProgressSeconds, LevelProgressSeconds.Key());
}

void PuzzleSlot::SetSecondsPlayed(int seconds) const {
  if (!KeepsProgress()) return;
  if (dailyDay) WritePref(DailyProgressSeconds, DailyProgressSeconds.Key(DayName(*dailyDay)), seconds);
  else WritePref(LevelProgressSeconds, LevelProgressSeconds.Key(), seconds);
}

}  // namespace Lumora
