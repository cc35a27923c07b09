/*
 * Turns the typed constants of PrefCatalog into one table of uniform rows and answers questions
 * about stored keys from it. BuildCatalog lists the constants by hand, and Row flattens each
 * through the TypeOf and DefaultText overloads for its value type. AllPrefKeys builds the table on
 * its first call and hands out a view of it. FindPrefKey walks that view and returns the first row
 * whose Matches accepts the key, so row order decides between patterns that overlap.
 */
#include "storage/pref_catalog.h"

#include <algorithm>
#include <vector>

#include "storage/number_text.h"

namespace Lumora {
namespace {

// The overload is picked by the type of the key's default; the value itself is not used. A new
// value type needs its own overload here and in DefaultText.
PrefValueType TypeOf(int) { return PrefValueType::Int; }
PrefValueType TypeOf(bool) { return PrefValueType::Bool; }
PrefValueType TypeOf(float) { return PrefValueType::Float; }
PrefValueType TypeOf(double) { return PrefValueType::Double; }
PrefValueType TypeOf(std::string_view) { return PrefValueType::String; }
PrefValueType TypeOf(StringArrayValue) { return PrefValueType::StringArray; }
PrefValueType TypeOf(IntListValue) { return PrefValueType::IntList; }

std::string DefaultText(int value) { return std::to_string(value); }
std::string DefaultText(bool value) { return value ? "true" : "false"; }
// The shortest text that reads back the same: 500.0f gives "500", where std::to_string would give
// "500.000000".
std::string DefaultText(float value) { return NumberToText(value); }
std::string DefaultText(double value) { return NumberToText(value); }
std::string DefaultText(std::string_view value) { return std::string(value); }
std::string DefaultText(StringArrayValue) { return {}; }
std::string DefaultText(IntListValue) { return {}; }

template <class T>
PrefKeyInfo Row(const PrefKey<T>& key) {
  // This is the field order of PrefKeyInfo, which differs from PrefKey's own: there the store and
  // default come before the shape and suffix.
  return {key.prefix, key.suffix, key.shape, key.store, TypeOf(key.defaultValue), DefaultText(key.defaultValue)};
}

// Accepts three runs of decimal digits joined by single underscores, as Key(world, subWorld,
// level) writes them. "0_1_3" passes, "0_1" has only two parts, and a minus sign or an empty part
// fails at once.
bool IsIndexTriple(std::string_view text) {
  int parts = 0;
  std::size_t start = 0;
  // The bound includes text.size() so that a trailing underscore yields one more, empty part and
  // is refused; with a plain less-than, "1_2_3_" would pass as three parts. After the last part
  // start is size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('_', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    ++parts;
    start = end + 1;
  }
  return parts == 3;
}

// A constant missing from this list is unknown to AllPrefKeys and FindPrefKey, so a new key must
// be added here too. The more specific of two overlapping prefixes goes first:
// "daily_progress_seconds_2027-01-04" also fits the DailyProgress pattern, and would be taken for
// a string array if that row came before DailyProgressSeconds.
std::vector<PrefKeyInfo> BuildCatalog() {
  using namespace PrefCatalog;
  std::vector<PrefKeyInfo> rows = {
      Row(UnlockedWorld),
      Row(UnlockedSubWorld),
      Row(UnlockedLevel),
      Row(LevelProgress),
      Row(LevelProgressSeconds),
      Row(ExtraProgress),
      Row(ExtraTarget),
      Row(TotalExtraAdded),
      Row(CurrentLevel),
      Row(TotalGamesPlayed),
      Row(TotalLevelsCrossed),
      Row(Coins),
      Row(RubiesInFlight),
      Row(RubyLedgerRecord),
      Row(RateGame),
      Row(GameConfig),
      Row(MusicEnabled),
      Row(SoundEnabled),
      Row(OwnedThemes),
      Row(ChosenTheme),
      Row(StatsLevelsFinished),
      Row(StatsWordsFound),
      Row(StatsBonusWordsFound),
      Row(StatsHintsUsed),
      Row(StatsChosenLettersBought),
      Row(StatsWholeWordsBought),
      Row(StatsSecondsPlayed),
      Row(StatsLongestWord),
      Row(WindowWidth),
      Row(WindowHeight),
      Row(WindowFullscreen),
      Row(SpeechEnabled),
      Row(ReduceMotion),
      Row(HighContrast),
      Row(TextSize),
      Row(IsNoti1Enabled),
      Row(IsNoti2Enabled),
      Row(Noti3Ruby),
      Row(Noti4Ruby),
      Row(Noti5Ruby),
      Row(Noti6Ruby),
      Row(Noti7Ruby),
      Row(CurrentRewardPrefs),
      Row(WaitTimeFromLastOpen),
      Row(PlayersTotalReturns),
      Row(TutorialShown),
      Row(IsVeryFirstGame),
      Row(IsUserThirteenBelow),
      Row(PrivacyPolicyAccepted),
      Row(UsersAgeEntered),
      Row(RateDoNotAskAgain),
      Row(IarAskedSuccessfully),
      Row(HasIarShownBefore),
      Row(TotalGamesForReview),
      Row(CheckInternetAfterLevel),
      Row(AskReviewAtLevel),
      Row(UpdateCompulsary),
      Row(ShowBannerAd),
      Row(InterstitialAdTimeGap),
      Row(TimerPanelTimeGap),
      Row(ShowOurGamesAd),
      Row(NumberOfIntAdsViewed),
      Row(NumberOfRewAdsViewed),
      Row(AdIntAdIndex),
      Row(Ri),
      Row(TotalDaysTillToday),
      Row(LastOpenedDate),
      Row(LevelDifference),
      Row(TimeAfter3HoursGiftClaimed),
      Row(QuezProgressValue),
      Row(RiddlesAsked),
      Row(SpinnerSecondSpin),
      Row(DailySolvedDays),
      Row(DailyUnlockedDays),
      Row(DailyStreak),
      Row(DailyBestStreak),
      Row(DailyStreakDay),
      Row(DailyRubiesOwed),
      Row(JournalStarted),
      Row(JourneySeconds),
      // Composed keys: indexed ones, then names by prefix; the bare "_time" suffix last.
      Row(PanWordIndexes),
      Row(ExtraWords),
      Row(NumHintUsed),
      Row(DailyProgressSeconds),
      Row(DailyProgress),
      Row(DailyPanWordIndexes),
      Row(DailyExtraWords),
      Row(DailyNumHintUsed),
      Row(LevelStars),
      Row(GuideDone),
      Row(CityArrivalShown),
      Row(CityStamped),
      Row(NumofEnterScene),
      Row(LikePage),
      Row(Achievement),
      Row(DayAction),
      Row(ActionTime),
  };
  return rows;
}

}  // namespace

std::string PrefKeyInfo::Pattern() const {
  switch (shape) {
    case KeyShape::Fixed:
      return std::string(prefix);
    case KeyShape::Indexed:
      return std::string(prefix) + "W_S_L" + std::string(suffix);
    case KeyShape::Named:
      break;
  }
  // Named keys end up here: GuideDone gives "is_guide_NAME_done".
  return std::string(prefix) + "NAME" + std::string(suffix);
}

bool PrefKeyInfo::Matches(std::string_view key) const {
  if (shape == KeyShape::Fixed) return key == prefix;
  // The key must be longer than prefix and suffix together, so the middle is never empty and the
  // two cannot share characters. "is_guide_done" starts with "is_guide_" and ends with "_done",
  // but its 13 characters fall short of their 14, so it is refused.
  if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix)) return false;
  const std::string_view middle = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
  // A named key takes any middle text, while an indexed one needs the three numbers:
  // "level_stars_0_1_3" leaves "0_1_3".
  return shape == KeyShape::Named || IsIndexTriple(middle);
}

std::span<const PrefKeyInfo> AllPrefKeys() {
  // Built once and never changed afterwards, so the returned span stays valid between calls.
  static const std::vector<PrefKeyInfo> rows = BuildCatalog();
  return rows;
}

std::optional<PrefKeyInfo> FindPrefKey(std::string_view key) {
  for (const PrefKeyInfo& row : AllPrefKeys()) {
    // Returned as a copy; its prefix and suffix still view the catalogue's string literals.
    if (row.Matches(key)) return row;
  }
  return std::nullopt;
}

std::string_view StoreName(PrefStoreKind store) {
  switch (store) {
    case PrefStoreKind::Plain:
      return "plain";
    case PrefStoreKind::Encrypted:
      return "encrypted";
    case PrefStoreKind::PlainDouble:
      return "plain double";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

std::string_view TypeName(PrefValueType type) {
  switch (type) {
    case PrefValueType::Int:
      return "int";
    case PrefValueType::Bool:
      return "bool";
    case PrefValueType::Float:
      return "float";
    case PrefValueType::Double:
      return "double";
    case PrefValueType::String:
      return "string";
    case PrefValueType::StringArray:
      return "string array";
    case PrefValueType::IntList:
      return "int list";
  }
  return "?";
}

}  // namespace Lumora
