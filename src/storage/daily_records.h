#pragma once
// What the player has done with the daily puzzles: the days solved, the older days opened
// for play, the streak and the rubies a win has earned that are not paid yet. Days are
// local calendar day numbers (CivilDate), stored by their dates.
#include <cstdint>
#include <optional>
#include <set>

namespace Lumora::DailyRecords {

std::set<std::int64_t> SolvedDays();
bool IsSolved(std::int64_t day);
void MarkSolved(std::int64_t day);

std::set<std::int64_t> UnlockedDays();
void MarkUnlocked(std::int64_t day);

struct Streak {
  int length = 0;                       // days solved on the day itself, in a row
  int best = 0;                         // the longest there has been
  std::optional<std::int64_t> lastDay;  // the day the streak ends on
};
Streak ReadStreak();
void WriteStreak(const Streak& streak);

int RubiesOwed();
void SetRubiesOwed(int rubies);

}  // namespace Lumora::DailyRecords
