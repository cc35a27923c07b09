/*
 * Keeps the daily puzzle state in preference records and caches none of it, so each query reads
 * and parses its record again. Day sets travel as lists of ISO date texts and become ordered sets
 * of day numbers in memory. The streak is spread over three records that are read and written
 * together.
 */
#include "storage/daily_records.h"

#include <string>
#include <vector>

#include "engine/civil_date.h"
#include "storage/csecure_prefs.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora::DailyRecords {
namespace {
using namespace PrefCatalog;

// Unreadable dates are dropped: a day can always be solved again.
std::set<std::int64_t> ReadDays(const PrefKey<StringArrayValue>& key) {
  std::set<std::int64_t> days;
  for (const std::string& text : ReadPref(key))
    if (const auto date = CivilDate::FromIsoText(text)) days.insert(date->DayNumber());
  return days;
}

void AddDay(const PrefKey<StringArrayValue>& key, std::int64_t day) {
  std::set<std::int64_t> days = ReadDays(key);
  // A day already present ends here without a write. Otherwise the whole list is rewritten in
  // ascending order, built from the parsed days, so texts that did not parse drop out of the
  // record.
  if (!days.insert(day).second) return;
  std::vector<std::string> texts;
  for (std::int64_t d : days) texts.push_back(CivilDate::FromDayNumber(d).IsoText());
  WritePref(key, texts);
}
}  // namespace

std::set<std::int64_t> SolvedDays() { return ReadDays(DailySolvedDays); }
bool IsSolved(std::int64_t day) { return SolvedDays().count(day) > 0; }
void MarkSolved(std::int64_t day) { AddDay(DailySolvedDays, day); }

std::set<std::int64_t> UnlockedDays() { return ReadDays(DailyUnlockedDays); }
void MarkUnlocked(std::int64_t day) { AddDay(DailyUnlockedDays, day); }

Streak ReadStreak() {
  Streak streak;
  streak.length = ReadPref(DailyStreak);
  streak.best = ReadPref(DailyBestStreak);
  // A text that is no date leaves lastDay empty, while length and best keep what was read.
  if (const auto date = CivilDate::FromIsoText(ReadPref(DailyStreakDay))) streak.lastDay = date->DayNumber();
  return streak;
}

void WriteStreak(const Streak& streak) {
  WritePref(DailyStreak, streak.length);
  WritePref(DailyBestStreak, streak.best);
  // Without a last day the record is removed; otherwise ReadStreak would pair the earlier date
  // with the new length.
  if (streak.lastDay) WritePref(DailyStreakDay, CivilDate::FromDayNumber(*streak.lastDay).IsoText());
  else CSecurePrefs::DeleteKey(DailyStreakDay.prefix);
}

int RubiesOwed() { return ReadPref(DailyRubiesOwed); }
void SetRubiesOwed(int rubies) {
  // Zero or less removes the record, so a negative debt is never stored.
  if (rubies > 0) WritePref(DailyRubiesOwed, rubies);
  else CSecurePrefs::DeleteKey(DailyRubiesOwed.prefix);
}

}  // namespace Lumora::DailyRecords
