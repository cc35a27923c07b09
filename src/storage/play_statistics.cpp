/*
 * Keeps running totals of play in the preference store. Each update reads the stored value and
 * writes the new one, with no copy held in memory between calls. Finding a word of either kind
 * also offers it to ConsiderLongest.
 */
#include "storage/play_statistics.h"

#include "storage/pref_access.h"

namespace Lumora {
namespace {
// An absent count reads as its default 0, so the first call stores 1.
void Increment(const PrefKey<int>& key) { WritePref(key, ReadPref(key) + 1); }
}  // namespace

PlayStatisticsRecord PlayStatistics::Read() {
  using namespace PrefCatalog;
  // The values fill the record by position, so their order must follow its field order.
  return {ReadPref(StatsLevelsFinished), ReadPref(StatsWordsFound),          ReadPref(StatsBonusWordsFound),
          ReadPref(StatsHintsUsed),      ReadPref(StatsChosenLettersBought), ReadPref(StatsWholeWordsBought),
          ReadPref(StatsSecondsPlayed),  ReadPref(StatsLongestWord)};
}

void PlayStatistics::CountLevelFinished() { Increment(PrefCatalog::StatsLevelsFinished); }

void PlayStatistics::CountWordFound(const std::string& word) {
  Increment(PrefCatalog::StatsWordsFound);
  ConsiderLongest(word);
}

void PlayStatistics::CountBonusWord(const std::string& word) {
  Increment(PrefCatalog::StatsBonusWordsFound);
  ConsiderLongest(word);
}

void PlayStatistics::CountHint() { Increment(PrefCatalog::StatsHintsUsed); }
void PlayStatistics::CountChosenLetter() { Increment(PrefCatalog::StatsChosenLettersBought); }
void PlayStatistics::CountWholeWord() { Increment(PrefCatalog::StatsWholeWordsBought); }

void PlayStatistics::AddSecondsPlayed(int seconds) {
  if (seconds > 0) WritePref(PrefCatalog::StatsSecondsPlayed, ReadPref(PrefCatalog::StatsSecondsPlayed) + seconds);
}

void PlayStatistics::ConsiderLongest(const std::string& word) {
  // Strictly longer, so a later word of equal length does not replace the first.
  if (word.size() > ReadPref(PrefCatalog::StatsLongestWord).size()) WritePref(PrefCatalog::StatsLongestWord, word);
}

}  // namespace Lumora
