#pragma once
// The daily puzzle's rules: which day it is (the local calendar date, as the daily rewards
// read it), what each day of the calendar is to the player, the streak, and what a win
// pays. A win is recorded at once, in one commit with the cleared board: the day solved, the
// streak and the rubies owed; the win card then flies what is owed, in one commit with
// clearing the debt, so a kill anywhere between pays it exactly once (the next start does).
#include <cstdint>
#include <optional>

namespace Lumora {

class GameObject;

namespace DailyPuzzle {

inline constexpr int kTodayRubies = 25;    // today's puzzle, solved today
inline constexpr int kPastDayRubies = 10;  // another day's, solved late
// Missed days this recent are free to play from the calendar; older ones must be opened.
inline constexpr int kFreeDaysBack = 7;

// Today's local calendar day (CivilDate's day numbers).
std::int64_t Today();

enum class DayState {
  NotShipped,  // no puzzle was made for it
  ToCome,
  Today,
  Solved,
  MissedFree,      // one of the last seven days, not solved: free to play
  MissedUnlocked,  // older, not solved, opened for play
  MissedLocked,    // older, not solved: for the shop
};
DayState StateOf(std::int64_t day, std::int64_t today);
bool CanPlay(DayState state);

enum class TodayState { New, InProgress, Solved, NotShipped };
TodayState StateOfToday(std::int64_t today);

// The streak as it stands today: nothing once a day has been missed. A clock moved back
// keeps it.
int Streak(std::int64_t today);
int BestStreak();

struct Win {
  int rubies = 0;         // 0 when the day was solved before
  bool onTheDay = false;  // today's puzzle, solved today: it counts for the streak
  int streak = 0;
  int best = 0;
};
// Records a finished puzzle (part of the caller's commit when there is one).
Win RecordWin(std::int64_t day, std::int64_t today);

// Opens an older missed day for play (what the shop sells).
void UnlockDay(std::int64_t day);
// The most recent day the shop can open (a missed day before the free week, not opened yet);
// none when every older day is solved or open.
std::optional<std::int64_t> LatestLockedDay(std::int64_t today);

// The rubies wins have earned and not paid: flown from `source` (or credited at once when
// nothing can fly them).
int RubiesOwed();
void PayOwed(GameObject* source);
// At start: pays what the last run's wins owed and did not fly.
void SettleFromLastRun();

}  // namespace DailyPuzzle
}  // namespace Lumora
