/*
 * Simulates one player working through the journey's levels in order and turns the result into a
 * Markdown table. RunEconomy keeps fractional running totals in a Ledger. Income arrives when a
 * simulated day starts and as bonus words are spelled, while spending happens between levels and
 * depends on the balance at that moment, so the order of steps inside the level loop matters. At
 * each city's end the difference from a copy of the ledger becomes a row. EconomyTable only
 * formats a finished run and calculates no economy itself.
 */
#include "tools/economy_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "board/level/game_config.h"
#include "content/board_layout.h"
#include "content/level_loader.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/shop/shop_prices.h"
#include "storage/const.h"
#include "storage/cutils_lists.h"
#include "storage/level_counts.h"
#include "ui/themes.h"

namespace Lumora {
namespace {
constexpr int kLettersKept = 3;

// The expected payout of one spin: the mean of the segments' rubies weighted by their chances. Two
// segments paying 10 at weight 3 and 50 at weight 1 would give (30 + 50) / 4 = 20. A wheel without
// weight pays 0 instead of dividing by zero.
double WheelSpinValue() {
  double sum = 0, weights = 0;
  for (const auto& segment : GiftConfig::Config.wheelSegments) {
    sum += static_cast<double>(segment.rubies) * segment.weight;
    weights += segment.weight;
  }
  return weights > 0 ? sum / weights : 0;
}

// What the daily table pays on day `day` of play (1-based): the first launch only remembers the
// date, then the table's days come round.
double DailyTableOn(int day) {
  if (day < 2) return 0;
  // Day 2 gives (0 % DAYS + 1) = 1 share and day DAYS + 1 gives the full DAYS shares; the day
  // after that falls back to 1 share.
  return static_cast<double>(((day - 2) % DailyRewardsManager::DAYS + 1) * DailyRewardsManager::RUBIES_PER_DAY);
}

// The looks for sale, cheapest first.
std::vector<std::pair<int, std::string_view>> LooksForSale() {
  std::vector<std::pair<int, std::string_view>> looks;
  for (const Theme& theme : Themes::All())
    if (const int price = ShopPrices::Theme(theme.id); price > 0) looks.emplace_back(price, theme.id);
  // Pairs compare by price first and then by id, so looks of equal price are bought in a fixed
  // order and runs stay repeatable.
  std::sort(looks.begin(), looks.end());
  return looks;
}

// Running totals in fractional rubies (a share of a bonus word, a riddle right three days in four).
struct Ledger {
  // Sources and spending are all kept as positive sums; Balance() gives them their signs and adds
  // the currency a new player starts with. A new field has to be added there too, or it will not
  // affect what the player can afford.
  double bonus = 0, daily = 0, puzzle = 0, wheel = 0, riddle = 0, gifts = 0, videos = 0, powers = 0, looks = 0;
  double Balance() const {
    return CurrencyController::DEFAULT_CURRENCY + bonus + daily + puzzle + wheel + riddle + gifts + videos - powers -
           looks;
  }
};

// Rounds to the nearest whole ruby, halves away from zero. Each column is rounded on its own, so a
// printed row may differ by a ruby or so from the printed balance.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

std::string CityName(int world, int subWorld) { return std::string(Const::AllSubworldNames[world][subWorld]); }

}  // namespace

EconomyPlayer PlayerWithoutVideos() { return {.name = "A player who watches no videos"}; }

// A count above zero also switches on the doubled daily table and the second wheel spin in
// RunEconomy, on top of the rubies the videos pay themselves.
EconomyPlayer PlayerWithVideos() { return {.name = "A player who watches three videos a day", .videosPerDay = 3}; }

// Walks the cities in order and carries the day, the balance and the looks owned from one to the
// next. levelsPerChosenLetter must not be zero, because it is used as a divisor.
EconomyRun RunEconomy(const EconomyPlayer& player) {
  EconomyRun run{player, {}, -1, true};
  const bool watches = player.videosPerDay > 0;
  const double dayPlay = player.minutesPerDay * 60.0;
  const auto forSale = LooksForSale();
  size_t looksBought = 0;
  Ledger total;
  int day = 0;
  double playedToday = dayPlay;  // the first level starts day 1
  int levelsPlayed = 0;

  // Opens a new day and credits its whole income at once, before any level of that day is played.
  // Shares such as riddleRightShare are paid as averages: a share of 0.75 adds three quarters of
  // the reward each day, not the full reward on three days in four.
  const auto startDay = [&] {
    ++day;
    playedToday = 0;
    const double table = DailyTableOn(day);
    total.daily += watches ? 2 * table : table;           // the video doubles it
    total.wheel += WheelSpinValue() * (watches ? 2 : 1);  // the second spin is a video's
    total.riddle += GiftConfig::Config.riddleRubies * player.riddleRightShare;
    total.puzzle += DailyPuzzle::kTodayRubies * player.dailyPuzzleShare;
    total.gifts += static_cast<double>(GiftConfig::Config.giftRubies) * player.sittingsPerDay;
    total.videos += static_cast<double>(player.videosPerDay) * ConfigController::Config.rewardedVideoAmount;
  };

  for (int world = 0; world < Const::NUM_NAMED_WORLD; ++world) {
    for (int subWorld = 0; subWorld < Const::NUM_SUBWORLD; ++subWorld) {
      // A copy taken before the city's first level; subtracting it from the totals at the end
      // leaves what this city alone earned and spent.
      const Ledger before = total;
      EconomyCityRow row;
      row.city = CityName(world, subWorld);
      row.levels = Utils::GetNumLevels(world, subWorld);
      // -1 marks that the player has not been stuck in this city yet, so the first held amount is
      // taken whatever its size.
      row.lowestBalanceWhenStuck = -1;
      for (int level = 0; level < row.levels; ++level) {
        const std::optional<GameLevel> content = Utils::Load(world, subWorld, level);
        // A level that cannot be loaded counts as having no answers and no bonus words: it takes
        // no time and earns nothing, but still counts towards the levels played.
        const size_t answers = content ? BoardLayoutMath::ParseAnswers(content->answers).size() : 0;
        const size_t bonusWords = content ? CUtils::BuildListFromString(content->validWords).size() : 0;
        // The check comes before the level's time is added, so a level that has begun is finished
        // the same day and the overrun is not carried over. With 1200 seconds a day and 125 per
        // level, nine levels make 1125, a tenth still starts and ends at 1250, and the eleventh
        // opens the next day.
        if (playedToday >= dayPlay) startDay();
        playedToday += player.secondsPerAnswer * static_cast<double>(answers);
        total.bonus += player.bonusShare * static_cast<double>(bonusWords);

        // The count runs across cities and does not restart: with 6, the player is stuck on the
        // 6th, 12th and 18th level of the journey, wherever those fall.
        if (++levelsPlayed % player.levelsPerChosenLetter == 0) {
          const int held = Rounded(total.Balance());
          // Noted before the purchase below, so it shows what the player had in hand when the help
          // was needed.
          if (row.lowestBalanceWhenStuck < 0 || held < row.lowestBalanceWhenStuck) row.lowestBalanceWhenStuck = held;
          // The letter is bought only when the balance covers it. Otherwise nothing is spent, the
          // level still counts as played, and the flag stays false for the rest of the run.
          if (held >= ShopPrices::kChosenLetter) total.powers += ShopPrices::kChosenLetter;
          else run.chosenLetterAlwaysAffordable = false;
        }
        // A look as soon as it leaves the price of a few chosen letters in hand.
        if (looksBought < forSale.size() &&
            total.Balance() >= forSale[looksBought].first + kLettersKept * ShopPrices::kChosenLetter) {
          // At most one look is bought per level, and looksBought doubles as the index of the next
          // cheapest one.
          total.looks += forSale[looksBought].first;
          // The current city's row has not been pushed yet, so the number of finished rows is this
          // city's index.
          if (looksBought++ == 0) run.firstLookCity = static_cast<int>(run.cities.size());
        }
      }
      row.lastDay = day;
      row.bonus = Rounded(total.bonus - before.bonus);
      row.daily = Rounded(total.daily - before.daily);
      row.puzzle = Rounded(total.puzzle - before.puzzle);
      row.wheel = Rounded(total.wheel - before.wheel);
      row.riddle = Rounded(total.riddle - before.riddle);
      row.gifts = Rounded(total.gifts - before.gifts);
      row.videos = Rounded(total.videos - before.videos);
      row.powers = Rounded(total.powers - before.powers);
      row.looks = Rounded(total.looks - before.looks);
      row.balance = Rounded(total.Balance());
      row.looksOwned = static_cast<int>(looksBought);
      // A city without a stuck level reports its closing balance, so the -1 marker does not leave
      // this function.
      if (row.lowestBalanceWhenStuck < 0) row.lowestBalanceWhenStuck = row.balance;
      run.cities.push_back(row);
    }
  }
  return run;
}

// Each formatted piece is appended to the result before the shared line buffer is used again.
// snprintf cuts text that would exceed the buffer, so longer wording or city names may need a
// larger one.
std::string EconomyTable(const EconomyRun& run) {
  const EconomyPlayer& p = run.player;
  std::string out = "### " + p.name + "\n\n";
  char line[512];
  std::snprintf(line, sizeof line,
                "%d minutes of play a day in %d sittings, %.0f s per answer row, %.0f%% of the bonus words, "
                "%.0f%% of the riddles right, the daily puzzle solved on %.0f%% of the days, %d free-rubies videos a "
                "day%s; stuck once in %d levels (a chosen "
                "letter, %d rubies); a look (cheapest first) as soon as %d chosen letters' price stays in hand.\n\n",
                p.minutesPerDay, p.sittingsPerDay, p.secondsPerAnswer, p.bonusShare * 100, p.riddleRightShare * 100,
                p.dailyPuzzleShare * 100, p.videosPerDay,
                p.videosPerDay > 0 ? " (and the daily double and the second spin)" : "", p.levelsPerChosenLetter,
                ShopPrices::kChosenLetter, kLettersKept);
  out += line;
  out +=
      "| city | levels | to day | bonus | daily | puzzle | wheel | riddle | gifts | videos | powers | looks | balance "
      "| "
      "looks owned |\n";
  out += "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const EconomyCityRow& r : run.cities) {
    // The arguments must stay in the order of the header row above; lowestBalanceWhenStuck is kept
    // in the run but not printed here.
    std::snprintf(line, sizeof line, "| %s | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d |\n",
                  r.city.c_str(), r.levels, r.lastDay, r.bonus, r.daily, r.puzzle, r.wheel, r.riddle, r.gifts, r.videos,
                  r.powers, r.looks, r.balance, r.looksOwned);
    out += line;
  }
  out += "\n";
  // The stored index counts from 0 and the printed city number from 1.
  if (run.firstLookCity >= 0) {
    std::snprintf(line, sizeof line, "First look bought in city %d (%s).", run.firstLookCity + 1,
                  run.cities[static_cast<size_t>(run.firstLookCity)].city.c_str());
    out += line;
  } else {
    out += "No look bought on the whole journey.";
  }
  out += run.chosenLetterAlwaysAffordable ? " A chosen letter was affordable every time the player was stuck.\n"
                                          : " Stuck at least once without the rubies for a chosen letter.\n";
  return out;
}

}  // namespace Lumora
