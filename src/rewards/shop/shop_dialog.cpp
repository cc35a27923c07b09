/*
 * Builds the shop dialog and keeps its labels and buttons in step with the balance, the looks
 * owned and one missed puzzle day. Make lays out the parts and picks the starting look and day;
 * Start subscribes to balance changes and draws. Two fields drive the drawing, previewed_ and
 * offeredDay_: the public actions set or act on them and redraw through Refresh, which reads
 * ownership, prices and balance afresh instead of caching them. Purchases go through
 * Purchase::Buy, with the item's own writes in the callback.
 */
#include "rewards/shop/shop_dialog.h"

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "rewards/shop/owned_themes.h"
#include "rewards/shop/purchase.h"
#include "rewards/shop/shop_prices.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"
#include "ui/daily_dates.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/pointer_words.h"
#include "ui/theme_preview.h"
#include "ui/themes.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
// Positions count from the card's centre with y upwards, so the card runs from 350 to -350. The
// lowest row, the missed day's, sits at -290 - 28 = -318; its 38-high button ends at -337, 13
// above the bottom edge.
constexpr Vec2 kCard{440, 700};
constexpr Vec2 kPreviewAt{0, 172}, kPreviewSize{400, 136};
constexpr Vec2 kSwatchSize{88, 56};
constexpr float kSwatchPitch = 100, kFirstRowY = -72, kRowPitch = 85;
constexpr size_t kSwatchesPerRow = 4;
constexpr Vec2 kActionSize{230, 56};
constexpr float kActionY = 8;
constexpr float kPowersY = -222, kLinePitch = 21;
constexpr float kDaysY = -290;  // the missed days' title; their line and button below it
constexpr Vec2 kOpenDaySize{96, 38};
constexpr float kDisabledAlpha = 0.45f;

std::string PriceText(int price) { return std::to_string(price) + " rubies"; }

// Centres each row on the card by the number of swatches in it. The second row is taken to hold
// all the looks after the first four, so the layout fits five to eight looks. With seven, index 5
// is row 1, column 1 of 3: left is -100, which gives x 0 and y -72 - 85 = -157.
Vec2 SwatchCentre(size_t index) {
  const size_t row = index / kSwatchesPerRow, column = index % kSwatchesPerRow;
  const size_t inRow = row == 0 ? kSwatchesPerRow : Themes::All().size() - kSwatchesPerRow;
  const float left = -(static_cast<float>(inRow) - 1) * kSwatchPitch / 2;
  return {left + column * kSwatchPitch, kFirstRowY - row * kRowPitch};
}

void MakePowerLine(GameObject* card, const char* name, const std::string& text, float y) {
  MakeLabel(card, name, text, {0, y}, {kCard.x - 40, 22}, 16, Palette::kInk.WithAlpha(0.8f), false);
}

void MakeSectionTitle(GameObject* card, const char* name, const char* text, float y) {
  MakeLabel(card, name, text, {0, y}, {kCard.x - 40, 20}, kSmallestText, Palette::kOrangeText);
}

// The button needs both a Button and a CanvasGroup, as neither is checked for here; the builders
// add the CanvasGroup right after making the button.
void Fade(GameObject* button, bool canPress) {
  button->GetComponent<Button>()->interactable = canPress;
  // Faded when it can do nothing (already done, or too few rubies).
  button->GetComponent<CanvasGroup>()->alpha = canPress ? 1.f : kDisabledAlpha;
}
}  // namespace

void ShopDialog::Open() {
  if (DialogController* dialogs = DialogController::instance)
    dialogs->ShowDialog(DialogType::Shop, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

// Sets the day before showing the dialog, so the shop comes up with that offer. Returns null when
// the Shop slot gives no ShopDialog.
ShopDialog* ShopDialog::OpenOffering(DialogController& dialogs, std::int64_t day) {
  auto* shop = dynamic_cast<ShopDialog*>(dialogs.GetDialog(DialogType::Shop));
  if (!shop) return nullptr;
  shop->OfferDay(day);
  dialogs.ShowDialog(shop, DialogShow::STACK);
  return shop;
}

// Does nothing on a screen without a tagged balance or without the pill inside it. The spoken name
// is a function, so it gives the balance of the moment it is asked for.
void ShopDialog::MakeBalanceOpen(Engine& engine) {
  GameObject* balance = engine.FindWithTag(CoinFlyController::BALANCE_TAG);
  GameObject* pill = balance ? balance->FindChild(RubyTemplates::kBalancePill) : nullptr;
  if (!pill) return;
  pill->AddComponent<Button>()->onClick = [] {
    Sound::PlayButton();
    Open();
  };
  pill->AddComponent<SpokenName>()->name = [] {
    return SpokenText::WithRubies("Shop", CurrencyController::GetBalance());
  };
}

// Builds the whole dialog on an inactive root. Refresh writes to the labels and buttons without
// checking them, so the builders must all have run before Start calls it.
Dialog* ShopDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kObjectName, parent);
  root->SetActive(false);
  auto* dialog = root->AddComponent<ShopDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, "Shop");
  DialogLook::MakeCloseButton(card, *dialog, kCard);
  dialog->card_ = card;

  dialog->BuildBalanceAndAction(card);
  dialog->BuildSwatches(card);
  BuildPowerLines(card);
  dialog->BuildMissedDay(card);
  // The offer is chosen once here and afterwards changed by OfferDay alone, so a day just opened
  // stays on show with its new state.
  dialog->offeredDay_ = DailyPuzzle::LatestLockedDay(DailyPuzzle::Today());
  dialog->previewed_ = std::string(Themes::Current().id);
  return dialog;
}

// The balance, the look's name and state, and the button that buys or wears it.
void ShopDialog::BuildBalanceAndAction(GameObject* card) {
  // The 24-wide ruby ends at x -18; the label's box starts at 38 - 50 = -12 and its text is
  // left-aligned, so the gap stays the same however many digits the balance has.
  RubyTemplates::MakeRuby(card, 24)->localPosition = {-30, 258, 0};
  balance_ = MakeLabel(card, "ShopBalance", "", {38, 258}, {100, 30}, 22, Palette::kInk);
  balance_->alignment = {0, 0.5f};
  // The name's and the status's boxes meet without overlapping: larger text grows within them.
  name_ = MakeLabel(card, "ShopThemeName", "", {0, 80}, {kCard.x - 40, 32}, 26, Palette::kInk);
  status_ =
      MakeLabel(card, "ShopThemeStatus", "", {0, 52}, {kCard.x - 40, 22}, 17, Palette::kInk.WithAlpha(0.7f), false);

  GameObject* action = DialogLook::MakeButton(
      card, kActionButton, "", {0, kActionY}, Palette::kOrange,
      [this] {
        PlayButton();
        Act();
      },
      kActionSize);
  action->AddComponent<CanvasGroup>();
  actionLabel_ = MakeLabel(action, std::string(kActionButton) + "Label", "", {0, 2}, kActionSize, 26, Palette::kWhite);
  actionRuby_ = RubyTemplates::MakeRuby(action, 26);
}

void ShopDialog::BuildSwatches(GameObject* card) {
  // 10 units larger than a swatch in both directions, which leaves a 5-unit rim around the look
  // that Refresh moves it to.
  selection_ = MakePanel(card, "SwatchSelection", {0, 0}, kSwatchSize + Vec2{10, 10}, Palette::kOrange, 8);
  const auto themes = Themes::All();
  for (size_t i = 0; i < themes.size(); ++i) {
    const Theme& theme = themes[i];
    const Vec2 at = SwatchCentre(i);
    GameObject* swatch =
        ThemePreview::Make(card, std::string(kSwatchPrefix) + std::string(theme.id), at, kSwatchSize, theme);
    // The handler keeps its own copy of the id, because it runs long after the loop's `theme` has
    // gone out of scope.
    swatch->AddComponent<Button>()->onClick = [this, id = std::string(theme.id)] {
      Sound::PlayButton();
      Preview(id);
    };
    MakeLabel(card, "SwatchName", std::string(theme.name), {at.x, at.y - 40}, {kSwatchPitch, 20}, kSmallestText, Palette::kInk,
              false);
  }
}

void ShopDialog::BuildPowerLines(GameObject* card) {
  MakeSectionTitle(card, "PowersTitle", "ON THE GAME SCREEN, BESIDE THE HINTS", kPowersY);
  MakePowerLine(
      card, "ChosenLetterLine",
      "Chosen letter, " + PriceText(ShopPrices::kChosenLetter) + ": reveals the letter you " + PointerWords::Press(),
      kPowersY - kLinePitch);
  MakePowerLine(card, "WholeWordLine",
                "Whole word, " + PriceText(ShopPrices::kWholeWord) + ": reveals the word you " + PointerWords::Press(),
                kPowersY - 2 * kLinePitch);
}

// The missed daily puzzle offered, and its OPEN.
void ShopDialog::BuildMissedDay(GameObject* card) {
  MakeSectionTitle(card, "MissedDaysTitle", "DAILY PUZZLES MISSED BEFORE THE LAST WEEK", kDaysY);
  // With a 440-wide card the button is centred at 220 - 20 - 48 = 152. The line then runs from
  // -200 to 152 - 48 - 10 = 94, so its box is 294 wide and centred at -53.
  const float rowY = kDaysY - 28, buttonX = kCard.x / 2 - 20 - kOpenDaySize.x / 2;
  // From the card's left margin to just short of the button, so larger text stops before it.
  const float lineLeft = -(kCard.x - 40) / 2, lineRight = buttonX - kOpenDaySize.x / 2 - 10;
  dayLine = MakeLabel(card, "MissedDayLine", "", {(lineLeft + lineRight) / 2, rowY}, {lineRight - lineLeft, 22}, 16,
                      Palette::kInk.WithAlpha(0.8f), false);
  dayLine->alignment = {0, 0.5f};
  dayButton_ = DialogLook::MakeButton(
      card, kOpenDayButton, "OPEN", {buttonX, rowY}, Palette::kOrange,
      [this] {
        PlayButton();
        OpenOfferedDay();
      },
      kOpenDaySize);
  dayButton_->AddComponent<CanvasGroup>();
}

// A shop that is not showing just stores the day, since Refresh will read it when it next draws.
void ShopDialog::OfferDay(std::int64_t day) {
  offeredDay_ = day;
  if (balance_ && isShowing) Refresh();
}

void ShopDialog::OpenOfferedDay() {
  if (!offeredDay_) return;
  const std::int64_t day = *offeredDay_;
  // The state is checked again at the press, so a day that is no longer locked is never charged
  // for.
  if (DailyPuzzle::StateOf(day, DailyPuzzle::Today()) != DailyPuzzle::DayState::MissedLocked) return;
  const Purchase::Result result = Purchase::Buy(ShopPrices::kMissedDay, [day] { DailyPuzzle::UnlockDay(day); });
  if (result == Purchase::Result::NotEnoughRubies) Sound::Play("wrong", 0.6f);
  Refresh();
}

void ShopDialog::Start() {
  // The listener captures this dialog, so the token is kept for OnDestroy to remove it; a later
  // balance change would otherwise call into a destroyed object.
  balanceListener_ = static_cast<int>(CurrencyController::onBalanceChanged.Subscribe([this] { Refresh(); }));
  Refresh();
}

void ShopDialog::OnDestroy() {
  CurrencyController::onBalanceChanged.Unsubscribe(static_cast<Action<>::Token>(balanceListener_));
}

const Theme& ShopDialog::Previewed() const { return Themes::ById(previewed_); }

void ShopDialog::Preview(std::string_view themeId) {
  // Keeps the id of the look that ById returns, not the caller's text, so the string owns its
  // characters and matches an entry's own id.
  previewed_ = std::string(Themes::ById(themeId).id);
  Refresh();
}

void ShopDialog::Act() {
  const Theme& theme = Previewed();
  if (OwnedThemes::Has(theme.id)) {
    Themes::Choose(theme.id);
  } else {
    const std::string id(theme.id);
    // Capturing `id` by reference works because Buy runs the callback before it returns. Adding
    // and choosing the look there puts both writes in the batch that takes the rubies.
    const Purchase::Result result = Purchase::Buy(ShopPrices::Theme(id), [&id] {
      OwnedThemes::Add(id);
      Themes::Choose(id);
    });
    if (result == Purchase::Result::NotEnoughRubies) Sound::Play("wrong", 0.6f);
  }
  // Needed even though the balance listener redraws: putting an owned look to use changes no
  // balance, yet the status and the button must change.
  Refresh();
}

void ShopDialog::Refresh() {
  const Theme& theme = Previewed();
  // The preview is drawn for one look, so it is destroyed and made anew on each redraw; the other
  // parts are updated in place.
  if (preview_) engine().Destroy(preview_);
  preview_ = ThemePreview::Make(card_, kPreviewName, kPreviewAt, kPreviewSize, theme);
  balance_->text = std::to_string(CurrencyController::GetBalance());
  name_->text = std::string(theme.name);
  const bool owned = OwnedThemes::Has(theme.id), inUse = Themes::Current().id == theme.id;
  const int price = ShopPrices::Theme(theme.id);
  status_->text = inUse ? "In use" : owned ? "Yours" : PriceText(price);
  actionRuby_->SetActive(!owned);
  if (owned) {
    actionLabel_->text = inUse ? "IN USE" : "USE";
    actionLabel_->gameObject().localPosition = {0, 2, 0};
  } else {
    // The price shares the button with a ruby, so the label moves 14 to the right to make room for
    // it at -70; an owned look has no ruby and its label returns to the centre.
    actionLabel_->text = "BUY " + std::to_string(price);
    actionLabel_->gameObject().localPosition = {14, 2, 0};
    actionRuby_->localPosition = {-70, 2, 0};
  }
  // A look in use can't be pressed, an owned one can at any balance, and an unowned one needs its
  // full price: at 320, a balance of 319 fades the button and 320 enables it.
  Fade(card_->FindChild(kActionButton), !inUse && (owned || CurrencyController::GetBalance() >= price));
  const auto themes = Themes::All();
  for (size_t i = 0; i < themes.size(); ++i)
    if (themes[i].id == theme.id) selection_->localPosition = {SwatchCentre(i).x, SwatchCentre(i).y, 0};
  RefreshDay();
}

void ShopDialog::RefreshDay() {
  using DailyPuzzle::DayState;
  // Having no day on offer is treated as NotShipped, which takes the default branch below and
  // keeps offeredDay_ from being read while empty.
  const DayState state = offeredDay_ ? DailyPuzzle::StateOf(*offeredDay_, DailyPuzzle::Today()) : DayState::NotShipped;
  // The button is hidden outright unless the day is locked; a locked day that costs too much keeps
  // it, faded.
  dayButton_->SetActive(state == DayState::MissedLocked);
  switch (state) {
    case DayState::MissedLocked:
      dayLine->text = DailyDates::DateWithYear(*offeredDay_) + ", " + PriceText(ShopPrices::kMissedDay);
      Fade(dayButton_, CurrencyController::GetBalance() >= ShopPrices::kMissedDay);
      return;
    case DayState::MissedUnlocked:
      dayLine->text = DailyDates::DateWithYear(*offeredDay_) + " is open in the calendar";
      return;
    default:
      dayLine->text = "None to open: every older day is solved or open";
      return;
  }
}

}  // namespace Lumora
