/*
 * Builds and fills the card for a solved daily puzzle and pays out its rubies. Make assembles the
 * card hidden, Fill writes it from the win's figures, and Show triggers the payment, so Fill has
 * to come before Show. Its button and keys share OnDoneClick, which closes it.
 */
#include "screens/daily/daily_win_dialog.h"

#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "ui/daily_dates.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{380, 380};

// Only 1 is singular, so a streak of none reads "0 days".
std::string DaysText(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }
}  // namespace

Dialog* DailyWinDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("DailyWinDialog", parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<DailyWinDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, kTitleText);
  // The title sits on an orange banner across the card's top edge, as on a level's card.
  GameObject* banner = MakePanel(card, "Banner", {0, kCard.y / 2 - 6}, {320, 52}, Palette::kOrange, 26);
  // MakeWindow has already made the title; it is moved under the banner, so the position set next
  // is measured from the banner's centre, not the card's.
  dialog->title->gameObject().SetParent(banner);
  dialog->title->gameObject().localPosition = {0, 2, 0};
  dialog->title->fontSize = 26;
  dialog->title->color = Palette::kWhite;
  dialog->date = DialogLook::MakeMessage(card, "Date", "", {0, 118}, 19);
  dialog->ruby = RubyTemplates::MakeRuby(card, 46);
  dialog->ruby->localPosition = {-44, 66, 0};
  dialog->rubies = MakeLabel(card, "Rubies", "", {26, 66}, {120, 44}, 34, Palette::kRubyDeep);
  dialog->rubies->alignment = {0, 0.5f};
  dialog->streak = MakeLabel(card, "Streak", "", {0, 8}, {340, 40}, 28, Palette::kInk);
  dialog->best = DialogLook::MakeMessage(card, "Best", "", {0, -30}, 18);
  DialogLook::MakeButton(card, kDoneButtonName, "DONE", {0, -122}, Palette::kOrange,
                         [dialog] { dialog->OnDoneClick(); }, {220, 66});
  return dialog;
}

void DailyWinDialog::Fill(std::int64_t day, const DailyPuzzle::Win& win) {
  date->text = DailyDates::LongDate(day);
  rubies->text = "+" + std::to_string(win.rubies);
  // The ruby and its amount are hidden together when nothing is paid, rather than showing "+0".
  ruby->SetActive(win.rubies > 0);
  rubies->gameObject().SetActive(win.rubies > 0);
  // Zero rubies is the sign of a replay here, checked before onTheDay, so a replay never reports a
  // new streak.
  if (win.rubies == 0) {
    // Solved before: a replay pays nothing and leaves the streak as it was.
    streak->text = "Solved before";
    best->text = "Streak " + DaysText(win.streak) + "  \xC2\xB7  best " + DaysText(win.best);
    return;
  }
  if (win.onTheDay) {
    streak->text = "Streak: " + DaysText(win.streak) + " in a row";
    // Equality counts as a best: a streak of 5 with a best of 5 is praised, while 5 against 7
    // reads "Best streak: 7 days".
    best->text = win.streak >= win.best ? "Your best streak yet!" : "Best streak: " + DaysText(win.best);
  } else {
    // A past day pays, but a streak is only made of days solved on the day.
    streak->text = "A past day, solved";
    best->text = "Streak " + DaysText(win.streak) + "  \xC2\xB7  best " + DaysText(win.best);
  }
}

void DailyWinDialog::Show() {
  Dialog::Show();
  // The base class may leave the dialog unshown, so payment waits until isShowing is set. Rubies
  // still owed can be paid by a later PayOwed call, such as the one on the home screen.
  if (isShowing) DailyPuzzle::PayOwed(ruby);
}

void DailyWinDialog::OnDoneClick() {
  PlayButton();
  Close();
}

void DailyWinDialog::Update() {
  const Input& input = engine().input();
  // Enter and Space count only while the card shows and PointerAllowed lets it take input.
  if (!isShowing || !PointerAllowed(gameObject())) return;
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) OnDoneClick();
}

}  // namespace Lumora
