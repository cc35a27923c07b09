/*
 * Shows one month of daily puzzles as a grid of tappable cells and starts the puzzle chosen. Make
 * builds the fixed parts, picks the opening month and then has FillToday write the streak, status
 * and button, and FillMonth build the cells. Turning the month or showing the dialog again
 * replaces the whole grid, with states asked afresh from DailyPuzzle. All of it is judged against
 * today_, read once in Make, so the dialog keeps to one day even if midnight passes while it is
 * open.
 */
#include "screens/daily/daily_calendar_dialog.h"

#include <string>

#include "content/board_layout.h"
#include "content/daily_catalogue.h"
#include "engine/civil_date.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "rewards/shop/shop_dialog.h"
#include "screens/scene_flow.h"
#include "ui/daily_dates.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/stacked_dialog.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
using DailyPuzzle::DayState;

constexpr Vec2 kCard{440, 650};
constexpr Vec2 kCell{50, 46};
constexpr float kColumnPitch = 56, kRowPitch = 52;
// Rows step down by 52 from here, so a sixth week is centred at -156 and its cells end at -179,
// above the legend at -212.
constexpr float kGridTop = 104;  // centre of the first week's row
constexpr float kWeekdaysY = 146;
constexpr float kLegendY = -212;

// Weekday 3 is the middle column at x 0; weekday 0 falls at -168 and weekday 6 at 168.
float ColumnX(int weekday) { return (static_cast<float>(weekday) - 3) * kColumnPitch; }

// The days not to be played yet (or any more) are told by their faces and padlocks; their
// numbers stay readable (4.5:1 on either face).
constexpr Color kQuietNumber = Palette::kInk.WithAlpha(0.75f);

// A rim with zero alpha means there is none: both the legend and the grid test rim.a before making
// its panel.
struct CellLook {
  Color face, number, rim;
};

// The starting look, a faint number with no face, is what NotShipped keeps by breaking out
// unchanged.
CellLook LookOf(DayState state, bool isToday) {
  const Color none = Palette::kWhite.WithAlpha(0);
  CellLook look{none, Palette::kInk.WithAlpha(0.25f), none};
  switch (state) {
    case DayState::Solved:
      look = {Palette::kPreviewAnswer, UiBuilder::CaptionOn(Palette::kPreviewAnswer), none};
      break;
    case DayState::Today:
      look = {Palette::kWhite, Palette::kInk, none};
      break;
    case DayState::MissedFree:
    case DayState::MissedUnlocked:
      look = {Palette::kWhite, Palette::kPreviewWrong, Palette::kPreviewWrong.WithAlpha(0.55f)};
      break;
    case DayState::MissedLocked:
      look = {Palette::kInk.WithAlpha(0.1f), kQuietNumber, none};
      break;
    case DayState::ToCome:
      look = {Palette::kInk.WithAlpha(0.05f), kQuietNumber, none};
      break;
    case DayState::NotShipped:
      break;
  }
  // Set after the switch, so today's ring replaces whatever rim the state chose.
  if (isToday) look.rim = Palette::kOrange;
  return look;
}

// A month as a count of months, to compare and step across years.
int MonthIndex(int year, int month) { return year * 12 + (month - 1); }

}  // namespace

DailyCalendarDialog* DailyCalendarDialog::Open(DialogController& dialogs) {
  return StackedDialog::Open<DailyCalendarDialog>(dialogs, Make);
}

Dialog* DailyCalendarDialog::Make(GameObject* parent) {
  // Named, not bound: the lambdas below capture them (the browser build's compiler cannot
  // capture structured bindings).
  const auto parts = StackedDialog::Make<DailyCalendarDialog>(parent, "DailyCalendarDialog", kCard, "Daily puzzle");
  DailyCalendarDialog* self = parts.dialog;
  GameObject* card = parts.card;
  self->streak = MakeLabel(card, "Streak", "", {0, 232}, {380, 28}, 19, Palette::kOrangeText);
  self->monthTitle = MakeLabel(card, "Month", "", {0, 190}, {260, 34}, 24, Palette::kInk);
  DialogLook::MakeButton(card, "PreviousMonth", "<", {-170, 190}, Palette::kGlow, [self] { self->TurnMonth(-1); },
                         {54, 44});
  DialogLook::MakeButton(card, "NextMonth", ">", {170, 190}, Palette::kGlow, [self] { self->TurnMonth(1); }, {54, 44});
  for (int weekday = 0; weekday < 7; ++weekday) {
    MakeLabel(card, std::string("Weekday") + std::to_string(weekday), DailyDates::WeekdayLetter(weekday),
              {ColumnX(weekday), kWeekdaysY}, {kCell.x, 24}, kSmallestText, kQuietNumber);
  }
  // The legend: what the colours of the cells say.
  const struct {
    const char* name;
    const char* text;
    DayState state;
  } legend[] = {{"Solved", "solved", DayState::Solved},
                {"Missed", "missed", DayState::MissedFree},
                {"ToCome", "to come", DayState::ToCome}};
  // The swatches use LookOf like the cells do, so a changed colour shows in both. The second, for
  // missed days, has a rim, drawn first and 4 larger than the face so that 2 show on each side.
  for (int i = 0; i < 3; ++i) {
    const float x = -130 + static_cast<float>(i) * 120;
    const CellLook look = LookOf(legend[i].state, false);
    if (look.rim.a > 0)
      MakePanel(card, std::string("LegendRim") + legend[i].name, {x - 30, kLegendY}, {22, 22}, look.rim, 7);
    MakePanel(card, std::string("Legend") + legend[i].name, {x - 30, kLegendY}, {18, 18}, look.face, 5);
    TextLabel* label = MakeLabel(card, std::string("LegendText") + legend[i].name, legend[i].text, {x + 24, kLegendY},
                                 {80, 22}, kSmallestText, Palette::kInk.WithAlpha(0.7f), false);
    label->alignment = {0, 0.5f};
  }
  self->status = DialogLook::MakeMessage(card, "Status", "", {0, -246}, 17);
  self->playButton = DialogLook::MakeButton(card, kPlayButtonName, "PLAY TODAY", {0, -292}, Palette::kOrange,
                                            [self] { self->PlayToday(); }, {240, 60});
  // Must be set before FillToday and FillMonth below, which compare days with it.
  self->today_ = DailyPuzzle::Today();
  const CivilDate today = CivilDate::FromDayNumber(self->today_);
  self->year = today.year;
  self->month = today.month;
  // Before the first puzzle or after the last, the calendar opens on the nearest month it has.
  if (const DailyCatalogue* catalogue = DailyCatalogue::Shared()) {
    const CivilDate first = catalogue->firstDate, last = CivilDate::FromDayNumber(catalogue->LastDay());
    // Whole months are compared, not days: a today earlier in the first puzzle's own month still
    // opens on that month. Without a catalogue, today's month stays.
    if (MonthIndex(today.year, today.month) < MonthIndex(first.year, first.month)) {
      self->year = first.year;
      self->month = first.month;
    } else if (MonthIndex(today.year, today.month) > MonthIndex(last.year, last.month)) {
      self->year = last.year;
      self->month = last.month;
    }
  }
  self->FillToday();
  self->FillMonth();
  return self;
}

// Writes the streak line, the status and the play button's caption. The caption has to agree with
// PlayToday: New and InProgress return early with a caption for playing, while the other states
// fall through to CLOSE, where the button closes the dialog.
void DailyCalendarDialog::FillToday() {
  const int length = DailyPuzzle::Streak(today_), best = DailyPuzzle::BestStreak();
  streak->text = "Streak " + std::to_string(length) + "  \xC2\xB7  best " + std::to_string(best);
  // The caption is looked up by the name PlayTodayButtonLabel, so this depends on how the button's
  // label is named when it is made.
  TextLabel* playLabel = playButton->FindChild(std::string(kPlayButtonName) + "Label")->GetComponent<TextLabel>();
  const DailyCatalogue* catalogue = DailyCatalogue::Shared();
  switch (DailyPuzzle::StateOfToday(today_)) {
    case DailyPuzzle::TodayState::New:
      status->text = "Today's puzzle is waiting for you.";
      playLabel->text = "PLAY TODAY";
      return;
    case DailyPuzzle::TodayState::InProgress:
      status->text = "Today's puzzle is under way.";
      playLabel->text = "CONTINUE";
      return;
    case DailyPuzzle::TodayState::Solved:
      status->text = "Solved today. A new puzzle comes tomorrow.";
      break;
    case DailyPuzzle::TodayState::NotShipped:
      // The missing catalogue is dealt with first because both other messages read dates from it.
      if (!catalogue) status->text = "There are no daily puzzles in this game.";
      else if (today_ > catalogue->LastDay())
        status->text = "No more daily puzzles: the last was " + DailyDates::DateWithYear(catalogue->LastDay()) + ".";
      else status->text = "Daily puzzles start on " + DailyDates::DateWithYear(catalogue->FirstDay()) + ".";
      break;
  }
  playLabel->text = "CLOSE";
}

void DailyCalendarDialog::FillMonth() {
  monthTitle->text = DailyDates::MonthTitle(year, month);
  Engine& engine = gameObject().engine();
  // The cells are children of the grid, so replacing that one object replaces the month; otherwise
  // the new cells would lie over the old.
  if (grid) engine.Destroy(grid);
  GameObject* card = gameObject().FindChild(DialogLook::kCardName);
  grid = engine.CreateObject("Grid", card);
  const CivilDate first{year, month, 1};
  const int lead = first.Weekday();
  for (int dayOfMonth = 1; dayOfMonth <= CivilDate::DaysInMonth(year, month); ++dayOfMonth) {
    // Slots count from the first week's column 0, with the lead left empty. With a lead of 3, the
    // 17th has slot 19, which is column 5 of row 2, centred at x 112, y 0.
    const int slot = lead + dayOfMonth - 1;
    const Vec2 centre{ColumnX(slot % 7), kGridTop - static_cast<float>(slot / 7) * kRowPitch};
    const std::int64_t day = CivilDate{year, month, dayOfMonth}.DayNumber();
    const DayState state = DailyPuzzle::StateOf(day, today_);
    const CellLook look = LookOf(state, day == today_);
    GameObject* cell = engine.CreateObject(kCellPrefix + std::to_string(dayOfMonth), grid);
    cell->localPosition = {centre.x, centre.y, 0};
    cell->size = kCell;
    // Made before the face so that it lies behind it; being 6 larger, it shows as a ring 3 wide.
    if (look.rim.a > 0) MakePanel(cell, "Rim", {0, 0}, kCell + Vec2{6, 6}, look.rim, 14);
    MakePanel(cell, "Face", {0, 0}, kCell, look.face, 12);
    MakeLabel(cell, "Number", std::to_string(dayOfMonth), {0, 0}, kCell, 19, look.number,
              state != DayState::NotShipped && state != DayState::ToCome);
    if (state == DayState::MissedLocked) {
      // A fully transparent panel serves only as a place for the painted padlock, in the cell's
      // lower right corner.
      GameObject* lock = MakePanel(cell, "Lock", {16, -13}, {16, 16}, Palette::kWhite.WithAlpha(0), 0);
      lock->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Lock(p, 30, Palette::kInk.WithAlpha(0.5f)); };
    }
    // Cells that can't be played get a button too, since ChooseDay answers them with a message.
    // The day is captured by value, as each cell needs its own.
    cell->AddComponent<Button>()->onClick = [this, day] { ChooseDay(day); };
  }
}

void DailyCalendarDialog::TurnMonth(int months) {
  const DailyCatalogue* catalogue = DailyCatalogue::Shared();
  if (!catalogue) return;
  const CivilDate first = catalogue->firstDate, last = CivilDate::FromDayNumber(catalogue->LastDay());
  const int target = MonthIndex(year, month) + months;
  // Past either end of the catalogue nothing happens, not even the click sound.
  if (target < MonthIndex(first.year, first.month) || target > MonthIndex(last.year, last.month)) return;
  PlayButton();
  // From December 2026, one step on gives 24324, which divides into year 2027 with remainder 0, so
  // month 1.
  year = target / 12;
  month = target % 12 + 1;
  FillMonth();
}

void DailyCalendarDialog::ChooseDay(std::int64_t day) {
  // The state is asked for again at the tap rather than remembered from when the cell was drawn,
  // so a day opened since then counts.
  const DayState state = DailyPuzzle::StateOf(day, today_);
  if (DailyPuzzle::CanPlay(state)) {
    PlayButton();
    SceneFlow::PlayDaily(gameObject().engine(), day);
    return;
  }
  // Only days that CanPlay refused get here, and each leaves its reason in the status line. A
  // locked day also opens the shop on that day if there is a dialog controller; the message is
  // written either way.
  switch (state) {
    case DayState::MissedLocked:
      status->text = "Days before the last week open in the shop.";
      if (DialogController* dialogs = DialogController::instance) {
        PlayButton();
        ShopDialog::OpenOffering(*dialogs, day);
      }
      break;
    case DayState::ToCome:
      status->text = "That puzzle comes on " + DailyDates::LongDate(day) + ".";
      break;
    default:
      status->text = "There is no daily puzzle for that day.";
      break;
  }
}

void DailyCalendarDialog::PlayToday() {
  const DailyPuzzle::TodayState state = DailyPuzzle::StateOfToday(today_);
  // These are the two states for which FillToday offers play; in any other the button reads CLOSE
  // and does so.
  if (state == DailyPuzzle::TodayState::New || state == DailyPuzzle::TodayState::InProgress) {
    PlayButton();
    SceneFlow::PlayDaily(gameObject().engine(), today_);
    return;
  }
  CloseButtonClicked();
}

// Make has already built a grid by the first show, so that one is rebuilt as well.
void DailyCalendarDialog::Show() {
  // Back from the shop, a day bought open shows as open.
  FillMonth();
  Dialog::Show();
}

void DailyCalendarDialog::Update() {
  const Input& input = engine().input();
  // Keys are ignored while the dialog is not showing or PointerAllowed refuses its object, so they
  // follow the same gate as the pointer. One key at most is acted on per frame, with Left before
  // Right before Enter.
  if (!isShowing || !PointerAllowed(gameObject())) return;
  if (input.KeyPressed(Key::Left)) TurnMonth(-1);
  else if (input.KeyPressed(Key::Right)) TurnMonth(1);
  else if (input.KeyPressed(Key::Enter)) PlayToday();
}

}  // namespace Lumora
