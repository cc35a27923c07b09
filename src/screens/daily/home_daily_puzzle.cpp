/*
 * Puts the daily puzzle entry on the home screen and pays any rubies still owed from a win. Add
 * reads today's state and both streaks once, builds the entry from them and ends with the payment,
 * which needs the icon as its starting point. Nothing here refreshes the entry afterwards; it
 * shows the state as it was when Add ran.
 */
#include "screens/daily/home_daily_puzzle.h"

#include <string>

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "screens/daily/daily_calendar_dialog.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCentre{kScreenWidth / 2, 48};
constexpr Vec2 kSize{300, 56};

// NotShipped breaks out to the shared last line, which also answers for a value outside the enum.
std::string StateText(DailyPuzzle::TodayState state) {
  switch (state) {
    case DailyPuzzle::TodayState::New:
      return "Today: new";
    case DailyPuzzle::TodayState::InProgress:
      return "Today: in progress";
    case DailyPuzzle::TodayState::Solved:
      return "Today: solved";
    case DailyPuzzle::TodayState::NotShipped:
      break;
  }
  return "No puzzle today";
}

// A leaf of a wall calendar: its ring binding and a ticked or blank page.
void CalendarIcon(ShapePainter& p, bool ticked) {
  p.FillRect({-16, -15}, {32, 30}, Palette::kWhite, 5);
  p.FillRect({-16, 5}, {32, 10}, Palette::kRibbon, 4);
  p.FillRect({-9, 11}, {4, 8}, Palette::kInk, 2);
  p.FillRect({5, 11}, {4, 8}, Palette::kInk, 2);
  if (ticked) p.Polyline({{-8, -4}, {-3, -9}, {8, 1}}, 3.5f, Palette::kPreviewAnswer);
}

}  // namespace

void HomeDailyPuzzle::Add(GameObject* canvas, DialogController& dialogs) {
  Engine& engine = canvas->engine();
  const std::int64_t today = DailyPuzzle::Today();
  const DailyPuzzle::TodayState state = DailyPuzzle::StateOfToday(today);
  GameObject* entry = engine.CreateObject(kEntryName, canvas);
  entry->localPosition = {kCentre.x, kCentre.y, 0};
  entry->size = kSize;
  MakePanel(entry, "Shadow", {0, -4}, kSize, Palette::kShadow, kSize.y / 2);
  // Only a new puzzle is ringed. The rim is made before the face and is 6 larger, so 3 show all
  // round.
  if (state == DailyPuzzle::TodayState::New) MakePanel(entry, "Rim", {0, 0}, kSize + Vec2{6, 6}, Palette::kOrange, 32);
  MakePanel(entry, "Face", {0, 0}, kSize, Palette::kCream, kSize.y / 2);
  // The panel itself is transparent; it gives the painted calendar a place and PayOwed an object
  // to fly rubies from.
  GameObject* icon = MakePanel(entry, "Icon", {-kSize.x / 2 + 34, 0}, {40, 40}, Palette::kWhite.WithAlpha(0), 0);
  const bool solved = state == DailyPuzzle::TodayState::Solved;
  // The flag is captured by value because painting happens after Add has returned.
  icon->GetComponent<Image>()->paint = [solved](ShapePainter& p) { CalendarIcon(p, solved); };
  TextLabel* title = MakeLabel(entry, "Title", "DAILY PUZZLE", {-22, 10}, {170, 24}, 18, Palette::kInk);
  title->alignment = {0, 0.5f};
  // Replaces the x given above: -150 + 62 + 85 = -3. With a width of 170 the text starts at -88,
  // just right of the icon's edge at -96, and lines up with the state line below.
  title->gameObject().localPosition.x = -kSize.x / 2 + 62 + 85;
  const int best = DailyPuzzle::BestStreak();
  // A best of zero is left out, so a player without a streak yet sees the state alone.
  const std::string bestText = best > 0 ? "  \xC2\xB7  best " + std::to_string(best) : "";
  TextLabel* line =
      MakeLabel(entry, "State", StateText(state) + bestText, {-kSize.x / 2 + 62 + 85, -12}, {170, 20}, kSmallestText,
                state == DailyPuzzle::TodayState::New ? Palette::kOrangeText : Palette::kInk.WithAlpha(0.7f), false);
  line->alignment = {0, 0.5f};
  const int streak = DailyPuzzle::Streak(today);
  // The badge stays at a streak of zero, greyed and reading 0.
  MakeCircle(entry, "StreakBadge", {kSize.x / 2 - 34, 0}, 21,
             streak > 0 ? Palette::kOrange : Palette::kInk.WithAlpha(0.15f));
  MakeLabel(entry, "Streak", std::to_string(streak), {kSize.x / 2 - 34, 1}, {40, 30}, 18,
            streak > 0 ? UiBuilder::CaptionOn(Palette::kOrange) : Palette::kInk.WithAlpha(0.85f));
  // The controller is captured by reference, so it must outlive this entry.
  entry->AddComponent<Button>()->onClick = [&dialogs] {
    Sound::PlayButton();
    DailyCalendarDialog::Open(dialogs);
  };
  // What a win earned and no card flew (the screen was left first) comes home with the player.
  DailyPuzzle::PayOwed(icon);
}

}  // namespace Lumora
