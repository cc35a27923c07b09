/*
 * Gathers the play record, the daily streaks and the journey's progress into pairs of text, then
 * lays them out as a card of two columns. Make takes its row count from Rows, so a row added there
 * makes the card taller by itself. The values are read once, while the card is built, and do not
 * follow later play.
 */
#include "screens/statistics_dialog.h"

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "screens/journey.h"
#include "storage/const.h"
#include "storage/play_statistics.h"
#include "storage/prefs.h"
#include "ui/dialog.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::StatisticsDialog {
namespace {
using namespace UiBuilder;
constexpr float kRowPitch = 38;
constexpr float kCardWidth = 400;
constexpr float kTop = 96;  // the space the title takes above the first row

// Worlds whose five cities are all done.
int WorldsDone() { return std::min(Journey::CitiesDone() / Const::NUM_SUBWORLD, Const::NUM_NAMED_WORLD); }

std::string OutOf(int done, int total) { return std::to_string(done) + " of " + std::to_string(total); }

// Only exactly 1 takes the singular, so a missing streak reads "0 days".
std::string DaysText(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }
}  // namespace

std::string PlayTimeText(int seconds) {
  // A negative count is shown as "0 s".
  if (seconds < 60) return std::to_string(std::max(seconds, 0)) + " s";
  // Division drops the remainder, so 119 seconds read "1 min" and 3599 read "59 min".
  const int minutes = seconds / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  char text[32];
  // For 3900 seconds there are 65 minutes, giving "1 h 05 min"; the padding keeps two digits for
  // the minutes.
  std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
  return text;
}

std::vector<std::pair<std::string, std::string>> Rows() {
  const PlayStatisticsRecord r = PlayStatistics::Read();
  return {
      {"Levels finished", std::to_string(r.levelsFinished)},
      {"Words found", std::to_string(r.wordsFound)},
      {"Bonus words found", std::to_string(r.bonusWordsFound)},
      {"Hints used", std::to_string(r.hintsUsed)},
      {"Chosen letters bought", std::to_string(r.chosenLettersBought)},
      {"Whole words bought", std::to_string(r.wholeWordsBought)},
      {"Time played", PlayTimeText(r.secondsPlayed)},
      {"Longest word", r.longestWord.empty() ? "-" : r.longestWord},
      {"Daily streak", DaysText(DailyPuzzle::Streak(DailyPuzzle::Today()))},
      {"Best daily streak", DaysText(DailyPuzzle::BestStreak())},
      {"Cities done", OutOf(Journey::CitiesDone(), Journey::CityCount())},
      {"Worlds done", OutOf(WorldsDone(), Const::NUM_NAMED_WORLD)},
  };
}

Dialog* Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<Dialog>();
  const auto rows = Rows();
  // The twelve rows give 96 + 38 * 12 + 30, a height of 582.
  const Vec2 card{kCardWidth, kTop + kRowPitch * static_cast<float>(rows.size()) + 30};
  GameObject* face = DialogLook::MakeWindow(root, *dialog, card, "Statistics");
  DialogLook::MakeCloseButton(face, *dialog, card);
  // Here left is -166, right is 166 and width is 200. The label's box ends at 34 and the value's
  // begins at -34, so they overlap in the middle; aligning the texts to opposite sides keeps them
  // apart as long as they are short.
  const float left = -card.x / 2 + 34, right = card.x / 2 - 34, width = card.x / 2;
  for (size_t i = 0; i < rows.size(); ++i) {
    const float y = card.y / 2 - kTop - kRowPitch * static_cast<float>(i);
    // Rows with an even index get a band, starting with the first, which helps the eye follow a
    // label across to its value.
    if (i % 2 == 0) MakePanel(face, "RowBand", {0, y}, {card.x - 40, kRowPitch - 4}, Palette::kCreamShadow, 10);
    TextLabel* label = MakeLabel(face, "StatLabel", rows[i].first, {left + width / 2, y}, {width, 30}, 19,
                                 Palette::kInk.WithAlpha(0.8f), false);
    label->alignment = {0, 0.5f};
    TextLabel* value =
        MakeLabel(face, "StatValue", rows[i].second, {right - width / 2, y}, {width, 30}, 20, Palette::kInk);
    value->alignment = {1, 0.5f};
  }
  return dialog;
}

}  // namespace Lumora::StatisticsDialog
