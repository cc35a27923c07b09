#pragma once
// Every preference key the game reads or writes, with its store, type and default: the
// one place stored data is named. Composed keys are built by Key(...) from their parts.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Lumora {

enum class PrefStoreKind {
  Plain,        // the plain store, values as written
  Encrypted,    // CSecurePrefs: values encrypted, keys plain
  PlainDouble,  // CSecurePrefs::SetDouble: round-trip double text in the plain store
};

enum class PrefValueType { Int, Bool, Float, Double, String, StringArray, IntList };

enum class KeyShape {
  Fixed,    // the prefix is the whole key
  Indexed,  // prefix + world + "_" + subWorld + "_" + level
  Named,    // prefix + a name + suffix
};

// Types of the list-valued keys; their default is the empty list.
struct StringArrayValue {};
struct IntListValue {};

template <class T>
struct PrefKey {
  std::string_view prefix;
  PrefStoreKind store;
  T defaultValue;
  KeyShape shape = KeyShape::Fixed;
  std::string_view suffix = {};

  std::string Key() const { return std::string(prefix); }
  std::string Key(int world, int subWorld, int level) const {
    return std::string(prefix) + std::to_string(world) + "_" + std::to_string(subWorld) + "_" + std::to_string(level) +
           std::string(suffix);
  }
  std::string Key(std::string_view name) const { return std::string(prefix) + std::string(name) + std::string(suffix); }
};

namespace PrefCatalog {
using enum PrefStoreKind;
using enum KeyShape;

// Progress
inline constexpr PrefKey<int> UnlockedWorld{"unlocked_world", Encrypted, 0};
inline constexpr PrefKey<int> UnlockedSubWorld{"unlocked_sub_world", Encrypted, 0};
inline constexpr PrefKey<int> UnlockedLevel{"unlocked_level", Encrypted, 0};
inline constexpr PrefKey<StringArrayValue> LevelProgress{"level_progress", Encrypted, {}};
// Seconds on the clock of the level whose progress is kept, so a level left goes on from its time.
inline constexpr PrefKey<int> LevelProgressSeconds{"level_progress_seconds", Plain, 0};
inline constexpr PrefKey<IntListValue> PanWordIndexes{"pan_word_indexes_v2_", Plain, {}, Indexed};
inline constexpr PrefKey<StringArrayValue> ExtraWords{"extra_words_", Encrypted, {}, Indexed};
inline constexpr PrefKey<int> ExtraProgress{"extra_progress", Encrypted, 0};
inline constexpr PrefKey<int> ExtraTarget{"extra_target", Encrypted, 5};
inline constexpr PrefKey<int> TotalExtraAdded{"total_extra_added", Encrypted, 0};
inline constexpr PrefKey<int> NumHintUsed{"numhint_used_", Plain, 0, Indexed};
inline constexpr PrefKey<bool> GuideDone{"is_guide_", Encrypted, false, Named, "_done"};
inline constexpr PrefKey<int> CurrentLevel{"current_level", Encrypted, 1};
inline constexpr PrefKey<int> TotalGamesPlayed{"TotalGamesPlayedTillNow", Plain, 0};
inline constexpr PrefKey<int> TotalLevelsCrossed{"TotalLevelsCrossedTillNow", Plain, 0};

// The journey's milestones: the best stars of each level; each city's arrival card shown and
// its stamp (with its prize, and its world's at a world's last city) paid, by "W_S".
inline constexpr PrefKey<int> LevelStars{"level_stars_", Plain, 0, Indexed};
inline constexpr PrefKey<int> CityArrivalShown{"city_arrival_", Plain, 0, Named};
inline constexpr PrefKey<int> CityStamped{"city_stamp_", Encrypted, 0, Named};
// 1 once the cities finished before the travel journal existed have been stamped (without prizes).
inline constexpr PrefKey<int> JournalStarted{"journal_started", Encrypted, 0};
// Seconds on the levels' clocks, summed over every level won.
inline constexpr PrefKey<int> JourneySeconds{"journey_seconds", Plain, 0};

// Economy and settings
inline constexpr PrefKey<int> Coins{"coins", Encrypted, 50};
// Rubies shown as earned and not yet landed, with the balance they go onto: "owed balance".
inline constexpr PrefKey<std::string_view> RubiesInFlight{"rubies_in_flight", Encrypted, ""};
// "opening earned spent": what the balance and the rubies owed must add up to.
inline constexpr PrefKey<std::string_view> RubyLedgerRecord{"ruby_ledger", Encrypted, ""};
inline constexpr PrefKey<int> NumofEnterScene{"numof_enter_scene_", Encrypted, 0, Named};
inline constexpr PrefKey<bool> RateGame{"rate_game", Encrypted, false};
inline constexpr PrefKey<bool> LikePage{"like_page_", Encrypted, false, Named};
inline constexpr PrefKey<std::string_view> GameConfig{"game_config", Encrypted, ""};
inline constexpr PrefKey<bool> MusicEnabled{"music_enabled", Encrypted, true};
inline constexpr PrefKey<bool> SoundEnabled{"sound_enabled", Encrypted, true};
inline constexpr PrefKey<std::string_view> Achievement{"achievement_", Encrypted, "", Named};
// No default: the daily rewards decide what an absent day means.
inline constexpr PrefKey<int> DayAction{"day_action_", Encrypted, 0, Named};
// Action name + "_time": seconds of local time when the action last happened.
inline constexpr PrefKey<double> ActionTime{"", PlainDouble, 0.0, Named, "_time"};

// The desktop window as the player left it; absent until the player resized it or made it
// fill the screen.
inline constexpr PrefKey<int> WindowWidth{"window_width", Plain, 0};
inline constexpr PrefKey<int> WindowHeight{"window_height", Plain, 0};
inline constexpr PrefKey<int> WindowFullscreen{"window_fullscreen", Plain, 0};

// Accessibility: speech, less motion (-1 until the player chooses: the system's wish counts),
// high contrast and the text size in percent.
inline constexpr PrefKey<bool> SpeechEnabled{"speech_enabled", Plain, false};
inline constexpr PrefKey<int> ReduceMotion{"reduce_motion", Plain, -1};
inline constexpr PrefKey<bool> HighContrast{"high_contrast", Plain, false};
inline constexpr PrefKey<int> TextSize{"text_size", Plain, 100};

// Notifications
inline constexpr PrefKey<int> IsNoti1Enabled{"is_noti_1_enabled", Plain, 0};
inline constexpr PrefKey<int> IsNoti2Enabled{"is_noti_2_enabled", Plain, 0};
inline constexpr PrefKey<int> Noti3Ruby{"noti_3_ruby", Plain, 0};
inline constexpr PrefKey<int> Noti4Ruby{"noti_4_ruby", Plain, 0};
inline constexpr PrefKey<int> Noti5Ruby{"noti_5_ruby", Plain, 0};
inline constexpr PrefKey<int> Noti6Ruby{"noti_6_ruby", Plain, 0};
inline constexpr PrefKey<int> Noti7Ruby{"noti_7_ruby", Plain, 0};
inline constexpr PrefKey<int> CurrentRewardPrefs{"currentrewardprefs", Plain, 0};
inline constexpr PrefKey<float> WaitTimeFromLastOpen{"waittimefromlastopen", Plain, 500.0f};

// Scene flow, tutorial, privacy
inline constexpr PrefKey<int> PlayersTotalReturns{"PlayersTotalReturns", Plain, 0};
inline constexpr PrefKey<int> TutorialShown{"tutorialshown", Plain, 0};
inline constexpr PrefKey<int> IsVeryFirstGame{"isveryfirstgame", Plain, 0};
inline constexpr PrefKey<int> IsUserThirteenBelow{"isuserthirteenbelow", Plain, 0};
inline constexpr PrefKey<int> PrivacyPolicyAccepted{"privacypolicyaccepted", Plain, 0};
inline constexpr PrefKey<int> UsersAgeEntered{"usersageentered", Plain, 0};

// Review prompt and remote configuration
inline constexpr PrefKey<int> RateDoNotAskAgain{"ratesonotaskagainprefs", Plain, 0};
inline constexpr PrefKey<int> IarAskedSuccessfully{"IarAskedSuccessfully", Plain, 0};
inline constexpr PrefKey<int> HasIarShownBefore{"hasIARShownBefore", Plain, 0};
inline constexpr PrefKey<int> TotalGamesForReview{"totalgamesforreview", Plain, 0};
inline constexpr PrefKey<int> CheckInternetAfterLevel{"CheckInternetAfterLevel", Plain, 500};
inline constexpr PrefKey<int> AskReviewAtLevel{"AskReviewAtLevel", Plain, 7};
inline constexpr PrefKey<int> UpdateCompulsary{"UpdateCompulsary", Plain, 0};
inline constexpr PrefKey<int> ShowBannerAd{"ShowBannerAd", Plain, 0};
// No default of its own: the remote configuration supplies it.
inline constexpr PrefKey<int> InterstitialAdTimeGap{"InterstitialAdTimeGap", Plain, 0};
inline constexpr PrefKey<int> TimerPanelTimeGap{"TimerPanelTimeGap", Plain, 600};
inline constexpr PrefKey<int> ShowOurGamesAd{"ShowOurGamesAd", Plain, 0};

// Ads and analytics
inline constexpr PrefKey<int> NumberOfIntAdsViewed{"numberofintadsviewed", Plain, 0};
inline constexpr PrefKey<int> NumberOfRewAdsViewed{"numberofrewadsviewed", Plain, 0};
inline constexpr PrefKey<int> AdIntAdIndex{"adIntAdindex", Plain, 0};
inline constexpr PrefKey<std::string_view> Ri{"ri", Plain, ""};

// Daily rewards and gifts
inline constexpr PrefKey<int> TotalDaysTillToday{"totaldaystilltoday", Plain, 1};
inline constexpr PrefKey<std::string_view> LastOpenedDate{"lastOpenedDate", Plain, ""};
inline constexpr PrefKey<int> LevelDifference{"leveldifference", Plain, 0};
inline constexpr PrefKey<int> TimeAfter3HoursGiftClaimed{"timeafter3hoursgiftclaimed", Plain, 0};
inline constexpr PrefKey<int> QuezProgressValue{"quezprogressvalue", Plain, 0};
inline constexpr PrefKey<int> RiddlesAsked{"riddlesAsked", Plain, 0};
// 1 after a free spin of the lucky wheel, until the second spin (for a video) is taken.
inline constexpr PrefKey<int> SpinnerSecondSpin{"spinner_second_spin", Encrypted, 0};

// Daily puzzles. Days are named by their local calendar date, "2027-01-04".
inline constexpr PrefKey<StringArrayValue> DailySolvedDays{"daily_solved_days", Encrypted, {}};
// Days before the last seven opened for play (bought in the shop).
inline constexpr PrefKey<StringArrayValue> DailyUnlockedDays{"daily_unlocked_days", Encrypted, {}};
// Days solved on the day itself in a row, ending on "daily_streak_day"; the most ever.
inline constexpr PrefKey<int> DailyStreak{"daily_streak", Encrypted, 0};
inline constexpr PrefKey<int> DailyBestStreak{"daily_best_streak", Encrypted, 0};
inline constexpr PrefKey<std::string_view> DailyStreakDay{"daily_streak_day", Encrypted, ""};
// Rubies a daily win has earned that have not been flown (or credited) yet.
inline constexpr PrefKey<int> DailyRubiesOwed{"daily_rubies_owed", Encrypted, 0};
// A day's own puzzle records, as a level keeps its own.
inline constexpr PrefKey<StringArrayValue> DailyProgress{"daily_progress_", Encrypted, {}, Named};
inline constexpr PrefKey<int> DailyProgressSeconds{"daily_progress_seconds_", Plain, 0, Named};
inline constexpr PrefKey<IntListValue> DailyPanWordIndexes{"daily_pan_word_indexes_", Plain, {}, Named};
inline constexpr PrefKey<StringArrayValue> DailyExtraWords{"daily_extra_words_", Encrypted, {}, Named};
inline constexpr PrefKey<int> DailyNumHintUsed{"daily_numhint_used_", Plain, 0, Named};

// The shop: the looks bought (ids each followed by ',') and the one in use.
inline constexpr PrefKey<std::string_view> OwnedThemes{"owned_themes", Encrypted, ""};
inline constexpr PrefKey<std::string_view> ChosenTheme{"chosen_theme", Encrypted, ""};

// The record of play (the statistics panel).
inline constexpr PrefKey<int> StatsLevelsFinished{"stats_levels_finished", Encrypted, 0};
inline constexpr PrefKey<int> StatsWordsFound{"stats_words_found", Encrypted, 0};
inline constexpr PrefKey<int> StatsBonusWordsFound{"stats_bonus_words_found", Encrypted, 0};
inline constexpr PrefKey<int> StatsHintsUsed{"stats_hints_used", Encrypted, 0};
inline constexpr PrefKey<int> StatsChosenLettersBought{"stats_chosen_letters_bought", Encrypted, 0};
inline constexpr PrefKey<int> StatsWholeWordsBought{"stats_whole_words_bought", Encrypted, 0};
inline constexpr PrefKey<int> StatsSecondsPlayed{"stats_seconds_played", Encrypted, 0};
inline constexpr PrefKey<std::string_view> StatsLongestWord{"stats_longest_word", Encrypted, ""};
}  // namespace PrefCatalog

// One catalogue row in a form tools can walk.
struct PrefKeyInfo {
  std::string_view prefix;
  std::string_view suffix;
  KeyShape shape;
  PrefStoreKind store;
  PrefValueType type;
  std::string defaultText;  // "" for absent strings and empty lists

  // The key pattern as people read it, e.g. "extra_words_W_S_L".
  std::string Pattern() const;
  bool Matches(std::string_view key) const;
};

// Every catalogue row, fixed keys first.
std::span<const PrefKeyInfo> AllPrefKeys();
// The row a stored key belongs to, if any.
std::optional<PrefKeyInfo> FindPrefKey(std::string_view key);

std::string_view StoreName(PrefStoreKind store);
std::string_view TypeName(PrefValueType type);

}  // namespace Lumora
