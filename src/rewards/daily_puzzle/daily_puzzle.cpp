#include "rewards/daily_puzzle/daily_puzzle.h"

#include <algorithm>
#include <set>

#include "content/daily_catalogue.h"
#include "engine/civil_date.h"
#include "engine/prefs_store.h"
#include "engine/wall_clock.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "storage/daily_records.h"
#include "storage/puzzle_slot.h"

namespace Lumora::DailyPuzzle {

std::int64_t Today() { return LocalDayNumber(WallClock::Now()); }

DayState StateOf(std::int64_t day, std::int64_t today) {
  const DailyCatalogue* catalogue = DailyCatalogue::Shared();
  if (!catalogue || !catalogue->Covers(day)) return DayState::NotShipped;
  if (DailyRecords::IsSolved(day)) return DayState::Solved;
  if (day > today) return DayState::ToCome;
  if (day == today) return DayState::Today;
  if (today - day <= kFreeDaysBack) return DayState::MissedFree;
  return DailyRecords::UnlockedDays().count(day) ? DayState::MissedUnlocked : DayState::MissedLocked;
}

bool CanPlay(DayState state) {
  return state == DayState::Today || state == DayState::Solved || state == DayState::MissedFree ||
         state == DayState::MissedUnlocked;
}

TodayState StateOfToday(std::int64_t today) {
  switch (StateOf(today, today)) {
    case DayState::Solved:
      return TodayState::Solved;
    case DayState::Today: {
      const PuzzleSlot slot{{}, today};
      const bool started = !slot.Progress().empty() || !slot.BonusWords().empty() || slot.HintsUsed() > 0;
      return started ? TodayState::InProgress : TodayState::New;
    }
    default:
      return TodayState::NotShipped;
  }
}

int Streak(std::int64_t today) {
  const DailyRecords::Streak streak = DailyRecords::ReadStreak();
  // Alive while today is the day it ends on or the one after (or earlier, on a clock moved back).
  return streak.lastDay && today <= *streak.lastDay + 1 ? streak.length : 0;
}

int BestStreak() { return DailyRecords::ReadStreak().best; }

Win RecordWin(std::int64_t day, std::int64_t today) {
  PrefsBatch batch;
  DailyRecords::Streak streak = DailyRecords::ReadStreak();
  Win win;
  if (!DailyRecords::IsSolved(day)) {
    DailyRecords::MarkSolved(day);
    win.onTheDay = day == today;
    win.rubies = win.onTheDay ? kTodayRubies : kPastDayRubies;
    DailyRecords::SetRubiesOwed(DailyRecords::RubiesOwed() + win.rubies);
    // Only a day solved on the day lengthens the streak, and only past where it ends: a
    // late solve never mends a gap, a clock moved back never counts a day again.
    if (win.onTheDay && (!streak.lastDay || day > *streak.lastDay)) {
      streak.length = streak.lastDay && *streak.lastDay == day - 1 ? streak.length + 1 : 1;
      streak.best = std::max(streak.best, streak.length);
      streak.lastDay = day;
      DailyRecords::WriteStreak(streak);
    }
  }
  PuzzleSlot{{}, day}.ClearProgress();
  win.streak = Streak(today);
  win.best = streak.best;
  return win;
}

void UnlockDay(std::int64_t day) { DailyRecords::MarkUnlocked(day); }

std::optional<std::int64_t> LatestLockedDay(std::int64_t today) {
  const DailyCatalogue* catalogue = DailyCatalogue::Shared();
  if (!catalogue) return std::nullopt;
  // The two records read once, not per day: the walk may cross the whole catalogue.
  const std::set<std::int64_t> solved = DailyRecords::SolvedDays(), unlocked = DailyRecords::UnlockedDays();
  for (std::int64_t day = std::min(today - kFreeDaysBack - 1, catalogue->LastDay()); day >= catalogue->FirstDay();
       --day)
    if (!solved.count(day) && !unlocked.count(day)) return day;
  return std::nullopt;
}

int RubiesOwed() { return DailyRecords::RubiesOwed(); }

void PayOwed(GameObject* source) {
  const int owed = DailyRecords::RubiesOwed();
  if (owed <= 0) return;
  // The fly owes its rubies in the ruby journal from this call on; the debt goes in the
  // same commit, so the rubies are owed in exactly one of the two.
  PrefsBatch batch;
  DailyRecords::SetRubiesOwed(0);
  CoinFlyController::Pay(source, owed);
}

void SettleFromLastRun() {
  const int owed = DailyRecords::RubiesOwed();
  if (owed <= 0) return;
  PrefsBatch batch;
  DailyRecords::SetRubiesOwed(0);
  CurrencyController::CreditBalance(owed);
}

}  // namespace Lumora::DailyPuzzle
