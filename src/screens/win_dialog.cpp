/*
 * Builds and runs the card shown after a won level. Make lays out the parts once, with empty texts
 * and unpainted stars; Fill then finds those parts by name and writes a WinSummary into them; Show
 * animates the result. Fill has to run before Show, because it stores the progress, the star count
 * and the announcement flag that Show reads. The object names used in Make are therefore a
 * contract with Fill and Show: a part that isn't found under its name is mostly skipped without an
 * error.
 */
#include "screens/win_dialog.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "screens/motion.h"
#include "screens/win_summary.h"
#include "storage/level_stars.h"
#include "ui/dialog_look.h"
#include "ui/focus_ring.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{380, 444};
constexpr float kBannerMargin = 56, kStarsY = 160, kDetailY = 114, kFiguresY = 80, kBarY = 38, kNextY = -32;
constexpr float kStarRadius = 22, kMiddleStarRadius = 28, kStarPitch = 66;
constexpr float kStarPopDelay = 0.18f;  // between one star's arrival and the next
constexpr Color kUnearnedStar = Palette::kInk.WithAlpha(0.14f);

// A star of the row; earned ones are painted gold, the others faint.
GameObject* MakeStar(GameObject* card, int index) {
  // Index 1 is the middle star, at x 0, larger and 6 higher than its neighbours at -66 and 66.
  const float radius = index == 1 ? kMiddleStarRadius : kStarRadius;
  // The transparent panel just holds the star's place and size; Fill gives it the painter that
  // draws it.
  GameObject* star = MakePanel(card, "Star" + std::to_string(index),
                               {(static_cast<float>(index) - 1) * kStarPitch, kStarsY + (index == 1 ? 6.f : 0.f)},
                               {radius * 2, radius * 2}, Palette::kWhite.WithAlpha(0), 0);
  return star;
}

// One figure of the level: its value over its caption.
void MakeFigure(GameObject* card, const char* name, const char* caption, float x) {
  // The figures share the child names "Value" and "Caption", so Fill first looks up the figure by
  // its own name and then the value inside it.
  GameObject* figure = card->engine().CreateObject(name, card);
  figure->localPosition = {x, kFiguresY, 0};
  MakeLabel(figure, "Value", "", {0, 8}, {110, 24}, 21, Palette::kInk);
  MakeLabel(figure, "Caption", caption, {0, -14}, {120, 16}, 12, Palette::kOrangeText);
}

// Does nothing for a null parent or an unknown name, so callers can pass the result of FindChild
// straight in. A child that is found must carry a TextLabel.
void SetText(GameObject* parent, const char* name, const std::string& text) {
  if (GameObject* label = parent ? parent->FindChild(name) : nullptr) label->GetComponent<TextLabel>()->text = text;
}
}  // namespace

Dialog* WinDialog::Make(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("WinDialog", parent);
  // Hidden from the start: this is the slot's template, not yet a dialog on screen.
  root->SetActive(false);
  auto* dialog = root->AddComponent<WinDialog>();
  GameObject* card = DialogLook::MakeWindow(root, *dialog, kCard, kTitleText);
  // Fill and Show use this pointer without a check, so it must be set here.
  dialog->card_ = card;
  // The title sits on an orange banner across the card's top edge.
  GameObject* banner = MakePanel(card, "Banner", {0, kCard.y / 2 - 6}, {250, 52}, Palette::kOrange, 26);
  // Needs the title, so it has to follow MakeWindow. As a child of the banner, the title keeps its
  // place when Fill changes the banner's width.
  dialog->title->gameObject().SetParent(banner);
  dialog->title->gameObject().localPosition = {0, 2, 0};
  dialog->title->fontSize = 28;
  dialog->title->color = CaptionOn(Palette::kOrange);
  for (int i = 0; i < LevelStars::kMost; ++i) MakeStar(card, i);
  dialog->detail = DialogLook::MakeMessage(card, "Detail", "", {0, kDetailY}, 19);
  MakeFigure(card, kTimeFigure, "TIME", -120);
  MakeFigure(card, kHintsFigure, "HINTS", 0);
  MakeFigure(card, kBonusFigure, "BONUS WORDS", 120);
  MakePanel(card, "BarBack", {0, kBarY}, {kBarWidth, 14}, Palette::kInk.WithAlpha(0.12f), 7);
  GameObject* fill = MakePanel(card, "BarFill", {-kBarWidth / 2, kBarY}, {0, 14}, Palette::kOrange, 7);
  // With the pivot on the left edge, x = -140 stays put and a growing width extends the bar to the
  // right.
  fill->pivot = {0, 0.5f};
  GameObject* next = parent->engine().CreateObject("Next", card);
  next->localPosition = {0, kNextY, 0};
  // The three lines' boxes meet without overlapping: larger text grows within them.
  MakeLabel(next, "NextHeading", "", {0, 22}, {340, 18}, 14, Palette::kOrangeText);
  MakeLabel(next, "NextPlace", "", {0, -6}, {340, 36}, 30, Palette::kInk);
  MakeLabel(next, "NextLine", "", {0, -36}, {340, 22}, 16, Palette::kInk.WithAlpha(0.75f), false);
  DialogLook::MakeButton(card, kNextButtonName, "NEXT", {0, -158}, Palette::kOrange,
                         [dialog] { dialog->OnNextClick(); }, {220, 66})
      ->AddComponent<FocusFirst>();  // Enter or Space goes on
  return dialog;
}

void WinDialog::Fill(const WinSummary& summary) {
  if (title) title->text = summary.title;
  if (detail) detail->text = summary.detail;
  // Measured after the new text is set. The width is the text plus 56, held between 200 and 390: a
  // title 250 wide gets 306, one 400 wide gets 390.
  if (GameObject* banner = card_->FindChild("Banner"))
    banner->size.x = std::clamp(title->PreferredWidth() + kBannerMargin, 200.f, kCard.x + 10);
  GameObject* next = card_->FindChild("Next");
  SetText(next, "NextHeading", summary.nextHeading);
  SetText(next, "NextPlace", summary.nextPlace);
  SetText(next, "NextLine", summary.nextLine);
  if (GameObject* button = card_->FindChild(kNextButtonName))
    SetText(button, (std::string(kNextButtonName) + "Label").c_str(), summary.button);
  progress_ = summary.cityProgress;
  stars_ = summary.stars;
  SetText(card_->FindChild(kTimeFigure), "Value", summary.time);
  SetText(card_->FindChild(kHintsFigure), "Value", std::to_string(summary.hintsUsed));
  SetText(card_->FindChild(kBonusFigure), "Value", std::to_string(summary.bonusWords));
  for (int i = 0; i < LevelStars::kMost; ++i) {
    GameObject* star = card_->FindChild("Star" + std::to_string(i));
    if (!star) continue;
    // The size set by MakeStar carries the radius over: 28 for the middle star, 22 for the others.
    // With two stars earned, indices 0 and 1 are painted orange and index 2 stays faint.
    const float radius = star->size.x / 2;
    const Color color = i < summary.stars ? Palette::kOrange : kUnearnedStar;
    star->GetComponent<Image>()->paint = [radius, color](ShapePainter& p) { Icons::Star(p, 0, 0, radius, color); };
  }
  // True for the end of a city and for the end of the journey.
  announces_ = summary.kind != WinSummary::Kind::Level;
}

void WinDialog::Show() {
  Dialog::Show();
  // The base class may decline to show; then no animation or sound may start.
  if (!isShowing) return;
  // The city's bar fills to where this level brought the player.
  if (GameObject* fill = card_->FindChild("BarFill")) {
    // Starts from empty at every showing and ends at 280 times the progress: 70 for a quarter of
    // the city.
    fill->size.x = 0;
    Tweens::Value(*fill, 0, kBarWidth * progress_, kBarSeconds, [fill](float w) {
      fill->size.x = w;
    }).SetEase(Ease::OutCubic);
  }
  // The earned stars arrive one after another.
  for (int i = 0; i < std::min(stars_, LevelStars::kMost); ++i)
    if (GameObject* star = card_->FindChild("Star" + std::to_string(i)))
      Motion::PopIn(*star, DialogLook::kShowSeconds + kStarPopDelay * static_cast<float>(i), 0.2f);
  // A plain level stops here. Its earned stars have been scheduled above: the first when the
  // window's own show time is over, the next 0.18 and 0.36 after that.
  if (!announces_) return;
  // A city (or the whole journey) is done: the news arrives on its own, with a fanfare.
  if (GameObject* next = card_->FindChild("Next")) Motion::PopIn(*next, DialogLook::kShowSeconds, 0.2f);
  Sound::Play("bonus");
}

void WinDialog::OnNextClick() {
  // Next does no more than sound and close; travelling on isn't started here, so it must not be
  // added as a second path.
  PlayButton();
  Close();
}

}  // namespace Lumora
