#pragma once
// A model of the ruby economy over the whole journey: what a player earns level by level from
// every source at the rates the game pays (GiftConfig, the daily table, the daily puzzle, bonus
// words, videos) and
// spends at the shop's prices, city by city. The player is an assumption, stated in
// EconomyPlayer and printed with the table.
#include <string>
#include <vector>

namespace Lumora {

struct EconomyPlayer {
  std::string name;
  int minutesPerDay = 20;          // of play, in two sittings
  int sittingsPerDay = 2;          // each opens the three-hour gift once
  float secondsPerAnswer = 25;     // a level takes this per answer row
  float bonusShare = 0.3f;         // of a level's bonus words the player spells
  float riddleRightShare = 0.75f;  // of the daily riddles answered right
  float dailyPuzzleShare = 0.7f;   // of the days of play whose daily puzzle is solved that day
  int videosPerDay = 0;            // free-rubies videos; with videos, the daily double and the second spin too
  int levelsPerChosenLetter = 6;   // stuck once in so many levels: a chosen letter is bought
};

struct EconomyCityRow {
  std::string city;
  int levels = 0;
  int lastDay = 0;  // the day of play the city ends on
  // Earned in the city, by source.
  int bonus = 0, daily = 0, puzzle = 0, wheel = 0, riddle = 0, gifts = 0, videos = 0;
  // Spent in the city.
  int powers = 0, looks = 0;
  int balance = 0;                 // at the city's end
  int looksOwned = 0;              // bought so far
  int lowestBalanceWhenStuck = 0;  // the least a stuck player held in the city, before buying
};

struct EconomyRun {
  EconomyPlayer player;
  std::vector<EconomyCityRow> cities;
  int firstLookCity = -1;  // index of the city the first look is bought in; -1 never
  bool chosenLetterAlwaysAffordable = true;
};

// Plays the journey's levels (answers and bonus words read from the content folder).
EconomyRun RunEconomy(const EconomyPlayer& player);
// The run as a table with its player's assumptions, in Markdown.
std::string EconomyTable(const EconomyRun& run);

// The two players the tool prints: one who watches no videos, one who watches three a day.
EconomyPlayer PlayerWithoutVideos();
EconomyPlayer PlayerWithVideos();

}  // namespace Lumora
