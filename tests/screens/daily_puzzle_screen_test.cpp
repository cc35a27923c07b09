// The daily puzzle played as a player plays it: home's entry opens the calendar, today's
// puzzle plays on the game screen with its own records, and its win card pays through the
// ruby fly without moving the journey's frontier or its counters.
#include <algorithm>

#include "engine/civil_date.h"
#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "rewards/shop/shop_dialog.h"
#include "rewards/shop/shop_prices.h"
#include "screens/daily/daily_calendar_dialog.h"
#include "screens/daily/daily_win_dialog.h"
#include "screens/daily/home_daily_puzzle.h"
#include "screens/home_screen.h"
#include "screens/statistics_dialog.h"
#include "storage/daily_records.h"
#include "storage/prefs.h"
#include "storage/puzzle_slot.h"
#include "ui/dialog_look.h"

namespace Lumora {
namespace {

double LocalNoon(int y, int m, int d) {
  return static_cast<double>(CivilDate{y, m, d}.DayNumber()) * 86400 + 12 * 3600;
}

class DailyPuzzleScreenTest : public GameScreenFixture {
 protected:
  DailyPuzzleScreenTest() {
    context.clock = &clock;
    clock.now = LocalNoon(2027, 1, 4);
    CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
  }

  void OpenHome() {
    SceneFlow::ShowHome(engine);
    Settle();
  }
  DailyCalendarDialog* OpenCalendar() {
    GameObject* entry = engine.Find(HomeDailyPuzzle::kEntryName);
    EXPECT_NE(entry, nullptr);
    if (!entry) return nullptr;
    Click(*entry);
    Frames(30);
    return engine.FindFirst<DailyCalendarDialog>();
  }
  std::string EntryState() const {
    GameObject* entry = engine.Find(HomeDailyPuzzle::kEntryName);
    return entry ? entry->FindChild("State")->GetComponent<TextLabel>()->text : "";
  }
  // Plays today's puzzle from home: the entry, the calendar's Play button, the board.
  void StartToday() {
    OpenHome();
    DailyCalendarDialog* calendar = OpenCalendar();
    ASSERT_NE(calendar, nullptr);
    Click(*calendar->playButton);
    Settle();
    ASSERT_NE(Controller(), nullptr);
    ASSERT_TRUE(Controller()->LevelLoaded());
  }
  void Spell(size_t count) {
    const std::vector<std::string> answers = WordRegion::instance->answers;
    for (size_t i = 0; i < count && i < answers.size(); ++i) Drag(SlotsFor(answers[i]));
  }
};

TEST_F(DailyPuzzleScreenTest, TodaysWinPaysThroughTheFlyAndLeavesTheJourneyAlone) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(1);
  Prefs::SetUnlockedLevel(3);
  WritePref(PrefCatalog::TotalLevelsCrossed, 15);
  WritePref(PrefCatalog::TotalGamesPlayed, 20);
  StartToday();
  EXPECT_EQ(DailyPuzzle::StateOfToday(DailyPuzzle::Today()), DailyPuzzle::TodayState::New);
  Spell(WordRegion::instance->answers.size());
  Frames(90);  // the last row flies in, then the card
  auto* card = engine.FindFirst<DailyWinDialog>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsShowing());
  EXPECT_EQ(card->date->text, "Monday 4 January");
  EXPECT_EQ(card->rubies->text, "+25");
  EXPECT_EQ(card->streak->text, "Streak: 1 day in a row");
  Frames(240);  // the rubies land one by one
  EXPECT_EQ(CurrencyController::GetBalance(), 75);
  EXPECT_EQ(DailyPuzzle::RubiesOwed(), 0);
  // The journey did not move, nor did its counters; nothing was kept as a level's progress.
  EXPECT_EQ(ReadPref(PrefCatalog::UnlockedWorld), 0);
  EXPECT_EQ(ReadPref(PrefCatalog::UnlockedSubWorld), 1);
  EXPECT_EQ(ReadPref(PrefCatalog::UnlockedLevel), 3);
  EXPECT_EQ(ReadPref(PrefCatalog::TotalLevelsCrossed), 15);
  EXPECT_EQ(ReadPref(PrefCatalog::TotalGamesPlayed), 20);
  EXPECT_FALSE(store->HasKey(PrefCatalog::LevelProgress.prefix));
  // Done goes home, where the entry says so.
  Click(*card->gameObject().FindChild(DialogLook::kCardName)->FindChild(DailyWinDialog::kDoneButtonName));
  Settle();
  Frames(30);
  EXPECT_EQ(EntryState(), "Today: solved  \xC2\xB7  best 1");
  EXPECT_EQ(DailyPuzzle::Streak(DailyPuzzle::Today()), 1);
}

TEST_F(DailyPuzzleScreenTest, ADayUnderWayIsKeptApartFromTheFrontierLevel) {
  WritePref(PrefCatalog::LevelProgress, std::vector<std::string>{"111", "000", "000"});
  StartToday();
  Spell(2);
  EXPECT_EQ(FoundRows(), 2);
  OpenHome();
  EXPECT_EQ(EntryState(), "Today: in progress");
  // The frontier level's saved rows are its own still.
  EXPECT_EQ(ReadPref(PrefCatalog::LevelProgress), (std::vector<std::string>{"111", "000", "000"}));
  DailyCalendarDialog* calendar = OpenCalendar();
  ASSERT_NE(calendar, nullptr);
  Click(*calendar->playButton);
  Settle();
  EXPECT_EQ(FoundRows(), 2);  // restored, as a level's are
}

TEST_F(DailyPuzzleScreenTest, TheCalendarPlaysARecentMissedDayAndSaysWhenAComingOneComes) {
  clock.now = LocalNoon(2027, 1, 20);
  OpenHome();
  DailyCalendarDialog* calendar = OpenCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->monthTitle->text, "January 2027");
  // The 25th is to come.
  Click(*calendar->grid->FindChild("Day25"));
  EXPECT_EQ(calendar->status->text, "That puzzle comes on Monday 25 January.");
  // The 15th, five days back, plays at once, free.
  Click(*calendar->grid->FindChild("Day15"));
  Settle();
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(GameState::currentDailyDay, (CivilDate{2027, 1, 15}.DayNumber()));
  Spell(WordRegion::instance->answers.size());
  Frames(90);
  auto* card = engine.FindFirst<DailyWinDialog>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->rubies->text, "+10");
  EXPECT_EQ(card->streak->text, "A past day, solved");
  EXPECT_EQ(DailyPuzzle::Streak(DailyPuzzle::Today()), 0);  // a late solve mends no streak
}

std::string StatisticsRow(const std::string& label) {
  for (const auto& [name, value] : StatisticsDialog::Rows())
    if (name == label) return value;
  return "(no row)";
}

TEST_F(DailyPuzzleScreenTest, TheStatisticsKeepTheStreakAsPlayedAndItsBestAfterAMiss) {
  // Three days solved on the day, from home's entry each morning.
  for (int day = 4; day <= 6; ++day) {
    clock.now = LocalNoon(2027, 1, day);
    StartToday();
    Spell(WordRegion::instance->answers.size());
    Frames(90 + 240);  // the card, then its rubies landing
    OpenHome();
  }
  EXPECT_EQ(StatisticsRow("Daily streak"), "3 days");
  EXPECT_EQ(StatisticsRow("Best daily streak"), "3 days");
  // The 7th goes by unplayed: on the 8th the streak is gone, its best is kept.
  clock.now = LocalNoon(2027, 1, 8);
  OpenHome();
  EXPECT_EQ(StatisticsRow("Daily streak"), "0 days");
  EXPECT_EQ(StatisticsRow("Best daily streak"), "3 days");
  // Solving the 8th starts again at one.
  StartToday();
  Spell(WordRegion::instance->answers.size());
  Frames(90 + 240);
  EXPECT_EQ(StatisticsRow("Daily streak"), "1 day");
  EXPECT_EQ(StatisticsRow("Best daily streak"), "3 days");
}

TEST_F(DailyPuzzleScreenTest, AnOlderMissedDayIsBoughtOpenInTheShopAndPlaysFromTheCalendar) {
  clock.now = LocalNoon(2027, 1, 20);
  CurrencyController::SetBalance(ShopPrices::kMissedDay + 4);
  OpenHome();
  DailyCalendarDialog* calendar = OpenCalendar();
  ASSERT_NE(calendar, nullptr);
  // The 5th's cell opens the shop over the calendar, offering the 5th.
  Click(*calendar->grid->FindChild("Day5"));
  Frames(30);
  auto* shop = engine.FindFirst<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsShowing());
  EXPECT_EQ(shop->OfferedDay(), (CivilDate{2027, 1, 5}.DayNumber()));
  EXPECT_EQ(shop->dayLine->text, "5 January 2027, 30 rubies");
  GameObject* open = engine.Find(ShopDialog::kOpenDayButton);
  ASSERT_NE(open, nullptr);
  Click(*open);
  EXPECT_EQ(CurrencyController::GetBalance(), 4);
  EXPECT_EQ(DailyPuzzle::StateOf(CivilDate{2027, 1, 5}.DayNumber(), DailyPuzzle::Today()),
            DailyPuzzle::DayState::MissedUnlocked);
  EXPECT_EQ(shop->dayLine->text, "5 January 2027 is open in the calendar");
  EXPECT_FALSE(open->activeSelf());  // nothing more to buy for that day
  // Closed, the shop gives back the calendar, where the 5th now plays.
  shop->CloseButtonClicked();
  Frames(30);
  ASSERT_TRUE(calendar->IsShowing());
  Click(*calendar->grid->FindChild("Day5"));
  Settle();
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(GameState::currentDailyDay, (CivilDate{2027, 1, 5}.DayNumber()));
  EXPECT_EQ(CurrencyController::GetBalance(), 4);  // paid once
}

TEST_F(DailyPuzzleScreenTest, TheShopFromHomeOffersTheLatestLockedDayAndTooFewRubiesBuyNothing) {
  clock.now = LocalNoon(2027, 1, 20);
  CurrencyController::SetBalance(ShopPrices::kMissedDay - 1);
  OpenHome();
  Click(*engine.Find(HomeScreen::kShopButton));
  Frames(30);
  auto* shop = engine.FindFirst<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->OfferedDay(), (CivilDate{2027, 1, 12}.DayNumber()));  // eight days back
  shop->OpenOfferedDay();
  Click(*engine.Find(ShopDialog::kOpenDayButton));
  EXPECT_EQ(CurrencyController::GetBalance(), ShopPrices::kMissedDay - 1);
  EXPECT_EQ(DailyPuzzle::StateOf(CivilDate{2027, 1, 12}.DayNumber(), DailyPuzzle::Today()),
            DailyPuzzle::DayState::MissedLocked);
}

TEST_F(DailyPuzzleScreenTest, PastTheLastShippedDayTheGameSaysSoPlainly) {
  clock.now = LocalNoon(2029, 1, 2);
  OpenHome();
  EXPECT_EQ(EntryState(), "No puzzle today");
  DailyCalendarDialog* calendar = OpenCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->monthTitle->text, "December 2028");
  EXPECT_EQ(calendar->status->text, "No more daily puzzles: the last was 31 December 2028.");
  Click(*calendar->playButton);  // it only closes, and goes with its hide clip
  Frames(30);
  EXPECT_EQ(engine.FindFirst<DailyCalendarDialog>(), nullptr);
  EXPECT_EQ(engine.FindFirst<GameScreenController>(), nullptr);
}

}  // namespace
}  // namespace Lumora
