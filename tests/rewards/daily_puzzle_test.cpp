// The daily puzzle's rules: the day is the local calendar date wherever and whenever the
// player is, a streak counts only days solved on the day, a clock moved back neither pays a
// day twice nor breaks what was earned, and a win's rubies are paid exactly once however
// the run ends.
#include "rewards/daily_puzzle/daily_puzzle.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "config/settings.h"
#include "content/daily_catalogue.h"
#include "engine/civil_date.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards_fixture.h"
#include "scoped_time_zone.h"
#include "storage/daily_records.h"
#include "storage/puzzle_slot.h"

namespace Lumora::RewardsTest {
namespace {

// What the machine's clock reads at a fixed instant, in the zone TZ names.
class InstantClock final : public WallClock {
 public:
  explicit InstantClock(std::time_t utc) : utc_(utc) {}
  double LocalSeconds() const override {
    std::tm local{};
    localtime_r(&utc_, &local);
    return static_cast<double>(utc_ + local.tm_gmtoff);
  }
  double UnixSeconds() const override { return static_cast<double>(utc_); }

 private:
  std::time_t utc_;
};

std::int64_t Day(int y, int m, int d) { return CivilDate{y, m, d}.DayNumber(); }

class DailyPuzzleTest : public RewardsFixture {
 protected:
  DailyPuzzleTest() {
    const char* dir = std::getenv("LUMORA_CONTENT_DIR");
    Settings::Current().contentDir = dir ? dir : LUMORA_SOURCE_CONTENT_DIR;
  }
};

TEST_F(DailyPuzzleTest, TheDayIsTheLocalCalendarDateAcrossZonesDaylightSavingAndMidnight) {
  struct Case {
    const char* zone;
    double utc;  // seconds since 1970-01-01 UTC
    const char* date;
  };
  const Case cases[] = {
      // One instant, three dates: 2027-03-14 23:30 UTC.
      {"UTC", LocalSecondsOf(2027, 3, 14, 23, 30), "2027-03-14"},
      {"Pacific/Auckland", LocalSecondsOf(2027, 3, 14, 23, 30), "2027-03-15"},
      {"America/Los_Angeles", LocalSecondsOf(2027, 3, 14, 23, 30), "2027-03-14"},
      {"Asia/Kolkata", LocalSecondsOf(2027, 3, 14, 18, 29, 59), "2027-03-14"},
      {"Asia/Kolkata", LocalSecondsOf(2027, 3, 14, 18, 30), "2027-03-15"},
      // New York springs forward at 02:00 local on 2027-03-14: 01:59 EST, then 03:00 EDT.
      {"America/New_York", LocalSecondsOf(2027, 3, 14, 6, 59), "2027-03-14"},
      {"America/New_York", LocalSecondsOf(2027, 3, 14, 7, 0), "2027-03-14"},
      // The last second before local midnight after the change (EDT, UTC-4), then midnight.
      {"America/New_York", LocalSecondsOf(2027, 3, 15, 3, 59, 59), "2027-03-14"},
      {"America/New_York", LocalSecondsOf(2027, 3, 15, 4, 0), "2027-03-15"},
      // Falling back repeats an hour of 2027-11-07, still the same day.
      {"America/New_York", LocalSecondsOf(2027, 11, 7, 5, 30), "2027-11-07"},
      {"America/New_York", LocalSecondsOf(2027, 11, 7, 6, 30), "2027-11-07"},
      {"America/New_York", LocalSecondsOf(2027, 11, 8, 4, 59, 59), "2027-11-07"},
      {"America/New_York", LocalSecondsOf(2027, 11, 8, 5, 0), "2027-11-08"},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    InstantClock instant(static_cast<std::time_t>(c.utc));
    context.clock = &instant;
    const std::int64_t today = DailyPuzzle::Today();
    EXPECT_EQ(CivilDate::FromDayNumber(today).IsoText(), c.date) << c.zone << " at " << c.utc;
    // The same date gives every player the same puzzle: the one in that date's file.
    EXPECT_EQ(DailyCatalogue::LevelFile(Settings::Current().contentDir, today).filename(),
              std::string(c.date) + ".json");
    context.clock = nullptr;
  }
}

// Each step plays one day's puzzle to its end on some day of the clock.
TEST_F(DailyPuzzleTest, TheStreakCountsDaysSolvedOnTheDayAndSurvivesAClockMovedBack) {
  struct Step {
    const char* what;
    std::int64_t solved, today;
    int rubies, streak, best;
  };
  const std::int64_t d = Day(2027, 2, 1);
  const Step steps[] = {
      {"the first day", d, d, 25, 1, 1},
      {"the next day", d + 1, d + 1, 25, 2, 2},
      {"the same day again pays nothing", d + 1, d + 1, 0, 2, 2},
      {"the day after that", d + 2, d + 2, 25, 3, 3},
      // d + 3 is missed: on d + 4 the streak is gone and a late solve of d + 3 does not mend it.
      {"a missed day, solved late", d + 3, d + 4, 10, 0, 3},
      {"then today's", d + 4, d + 4, 25, 1, 3},
      {"a clock moved back two days pays the solved day nothing", d + 2, d + 2, 0, 1, 3},
      {"the clock back: an unsolved older day pays, the streak stands", d - 1, d - 1, 25, 1, 3},
      {"the clock right again", d + 5, d + 5, 25, 2, 3},
  };
  for (const Step& step : steps) {
    const DailyPuzzle::Win win = DailyPuzzle::RecordWin(step.solved, step.today);
    EXPECT_EQ(win.rubies, step.rubies) << step.what;
    EXPECT_EQ(win.streak, step.streak) << step.what;
    EXPECT_EQ(win.best, step.best) << step.what;
    EXPECT_EQ(DailyPuzzle::Streak(step.today), step.streak) << step.what;
  }
  // A day without a solve ends it; the best stays.
  EXPECT_EQ(DailyPuzzle::Streak(d + 6), 2);
  EXPECT_EQ(DailyPuzzle::Streak(d + 7), 0);
  EXPECT_EQ(DailyPuzzle::BestStreak(), 3);
}

TEST_F(DailyPuzzleTest, EachDayOfTheCalendarIsWhatItIsToThePlayer) {
  const std::int64_t today = Day(2027, 3, 20);
  DailyRecords::MarkSolved(today - 2);
  DailyPuzzle::UnlockDay(today - 30);
  using S = DailyPuzzle::DayState;
  struct Case {
    std::int64_t day;
    S state;
  };
  const Case cases[] = {
      {today, S::Today},           {today + 1, S::ToCome},         {today - 2, S::Solved},
      {today - 1, S::MissedFree},  {today - 7, S::MissedFree},     {today - 8, S::MissedLocked},
      {today - 30, S::MissedUnlocked}, {Day(2026, 12, 31), S::NotShipped}, {Day(2029, 1, 1), S::NotShipped},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyPuzzle::StateOf(c.day, today), c.state) << CivilDate::FromDayNumber(c.day).IsoText();
  }
  EXPECT_TRUE(DailyPuzzle::CanPlay(S::MissedFree));
  EXPECT_TRUE(DailyPuzzle::CanPlay(S::MissedUnlocked));
  EXPECT_FALSE(DailyPuzzle::CanPlay(S::MissedLocked));
  EXPECT_FALSE(DailyPuzzle::CanPlay(S::ToCome));
  // Today's state on home: new, then in progress once a row is kept, then solved.
  EXPECT_EQ(DailyPuzzle::StateOfToday(today), DailyPuzzle::TodayState::New);
  PuzzleSlot{{}, today}.SetProgress({"111", "000"});
  EXPECT_EQ(DailyPuzzle::StateOfToday(today), DailyPuzzle::TodayState::InProgress);
  DailyPuzzle::RecordWin(today, today);
  EXPECT_EQ(DailyPuzzle::StateOfToday(today), DailyPuzzle::TodayState::Solved);
  EXPECT_TRUE(PuzzleSlot({{}, today}).Progress().empty());
  // Past the last shipped day there is no puzzle, said as such.
  EXPECT_EQ(DailyPuzzle::StateOfToday(Day(2029, 1, 1)), DailyPuzzle::TodayState::NotShipped);
}

TEST_F(DailyPuzzleTest, TheShopOffersTheLatestMissedDayBeforeTheFreeWeek) {
  const std::int64_t today = Day(2027, 3, 20);
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(today), today - 8);
  // Solved and opened days are passed over.
  DailyRecords::MarkSolved(today - 8);
  DailyPuzzle::UnlockDay(today - 9);
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(today), today - 10);
  // In the catalogue's first week nothing is old enough; on its eighth day only the first is.
  const std::int64_t first = Day(2027, 1, 1);
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(first + 7), std::nullopt);
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(first + 8), first);
  DailyPuzzle::UnlockDay(first);
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(first + 8), std::nullopt);
  // Long after the last day, the offer starts from the last day shipped.
  EXPECT_EQ(DailyPuzzle::LatestLockedDay(Day(2029, 6, 1)), Day(2028, 12, 31));
}

// A game process on a real store killed (SIGKILL) at each point between the win and the
// last ruby landing: the next start, settling as StartGame does, pays the win exactly once.
enum class KillPoint { AfterTheWin, MidFlight, AfterLanding };

class DailyWinKillTest : public ::testing::TestWithParam<KillPoint> {};

TEST_P(DailyWinKillTest, TheNextStartPaysTheWinExactlyOnce) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("lumora-daily-" + std::to_string(getpid()) + "-" + std::to_string(static_cast<int>(GetParam())));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefsStore disk(dir);
    ServiceContext services{.prefs = &disk};
    ServiceContext::Scope installed(services);
    Engine engine;
    engine.camera().SetScreenSize(480, 800);
    CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    GameObject* canvas = UiBuilder::MakeCanvas(engine);
    RubyTemplates::MakeRubyBalance(canvas, kBalanceAt);
    GameObject* card = UiBuilder::MakePanel(canvas, "Card", kRewardAt, {60, 60}, {1, 1, 1, 1}, 0);
    engine.Step(FRAME);
    DailyPuzzle::RecordWin(Day(2027, 1, 4), Day(2027, 1, 4));
    if (GetParam() == KillPoint::AfterTheWin) raise(SIGKILL);
    DailyPuzzle::PayOwed(card);
    const int until = GetParam() == KillPoint::MidFlight ? 55 : 75;
    for (int i = 0; i < 600 && CurrencyController::GetBalance() < until; ++i) engine.Step(FRAME);
    raise(SIGKILL);  // no destructors, no clean-up: as if the power went
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto disk = std::make_unique<SqlitePrefsStore>(dir);
  ServiceContext services{.prefs = disk.get()};
  ServiceContext::Scope installed(services);
  for (int start = 0; start < 2; ++start) {
    PromisedRubies::SettleFromLastRun();
    DailyPuzzle::SettleFromLastRun();
    EXPECT_EQ(CurrencyController::GetBalance(), 75) << "start " << start;
  }
  EXPECT_TRUE(DailyRecords::IsSolved(Day(2027, 1, 4)));
  disk.reset();
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, DailyWinKillTest,
                         ::testing::Values(KillPoint::AfterTheWin, KillPoint::MidFlight, KillPoint::AfterLanding));

}  // namespace
}  // namespace Lumora::RewardsTest
