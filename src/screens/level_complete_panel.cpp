/*
 * Builds the win card once, hidden and with blank texts, and fills it in when a level is won.
 * Create and Show share no variables: Show finds the parts again by the object names Create gave
 * them, so a renamed part must change in both. Showing sets the texts first, then makes the panel
 * active and modal, and last starts the fade, the pop and the progress bar.
 */
#include "screens/level_complete_panel.h"

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "screens/motion.h"
#include "screens/win_summary.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::LevelCompletePanel {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCardSize{380, 360};
constexpr float kPopSeconds = 0.35f, kBarWidth = 280, kBarSeconds = 0.6f;
constexpr const char* kCardName = "Card";

// A name that isn't found is passed over silently, so a misspelt one just leaves its label blank.
void SetText(GameObject* card, const char* name, const std::string& text) {
  if (GameObject* label = card->FindChild(name)) label->GetComponent<TextLabel>()->text = text;
}
}  // namespace

GameObject* Create(GameObject* canvas, std::function<void()> onNext) {
  GameObject* panel = canvas->engine().CreateObject(kObjectName, canvas);
  // Show fades the panel through this group and reads it without a null check.
  panel->AddComponent<CanvasGroup>();
  MakePanel(panel, "Dim", {kScreenWidth / 2, kScreenHeight / 2}, {kScreenWidth, kScreenHeight},
            Palette::kBackgroundDeep.WithAlpha(0.72f), 0);
  // The card is an object of its own beside the dim, so the pop scales the card and leaves the dim
  // covering the screen.
  GameObject* card = canvas->engine().CreateObject(kCardName, panel);
  card->localPosition = {kScreenWidth / 2, 430, 0};
  MakePanel(card, "CardShadow", {0, -8}, kCardSize, Palette::kShadow, 28);
  MakePanel(card, "CardFace", {0, 0}, kCardSize, Palette::kCream, 28);
  MakePanel(card, "Banner", {0, kCardSize.y / 2 - 6}, {250, 52}, Palette::kOrange, 26);
  MakeLabel(card, "Title", "", {0, kCardSize.y / 2 - 4}, {340, 44}, 28, Palette::kWhite);
  MakeLabel(card, "Detail", "", {0, 104}, {350, 28}, 19, Palette::kInk.WithAlpha(0.75f), false);
  // How far through the city this level brought the player.
  MakePanel(card, "BarBack", {0, 70}, {kBarWidth, 14}, Palette::kInk.WithAlpha(0.12f), 7);
  GameObject* fill = MakePanel(card, "BarFill", {-kBarWidth / 2, 70}, {0, 14}, Palette::kOrange, 7);
  // With the pivot at the left edge, a growing width extends the bar to the right instead of both
  // ways from its middle.
  fill->pivot = {0, 0.5f};
  GameObject* next = canvas->engine().CreateObject("Next", card);
  next->localPosition = {0, -6, 0};
  MakeLabel(next, "NextHeading", "", {0, 22}, {340, 22}, 14, Palette::kOrangeDeep);
  MakeLabel(next, "NextPlace", "", {0, -6}, {340, 40}, 30, Palette::kInk);
  MakeLabel(next, "NextLine", "", {0, -36}, {340, 22}, 16, Palette::kInk.WithAlpha(0.65f), false);
  MakeButton(card, kNextButtonName, "NEXT", {0, -114}, {220, 66}, Palette::kOrange, std::move(onNext));
  panel->SetActive(false);
  return panel;
}

void Show(GameObject* panel, const WinSummary& summary) {
  // A second call while the card is up does nothing, so DialogOpened is not reported twice and the
  // animation does not restart.
  if (panel->activeSelf()) return;
  GameObject* card = panel->FindChild(kCardName);
  if (!card) return;
  SetText(card, "Title", summary.title);
  SetText(card, "Detail", summary.detail);
  if (GameObject* next = card->FindChild("Next")) {
    SetText(next, "NextHeading", summary.nextHeading);
    SetText(next, "NextPlace", summary.nextPlace);
    SetText(next, "NextLine", summary.nextLine);
  }
  if (GameObject* banner = card->FindChild("Banner")) {
    // Measured after the title was set above, or it would fit the old text. A title 120 wide asks
    // for 176 and gets the minimum of 200; one 200 wide gets 256; the cap is 390.
    const float width = card->FindChild("Title")->GetComponent<TextLabel>()->PreferredWidth() + 56;
    banner->size.x = std::min(std::max(width, 200.f), kCardSize.x + 10);
  }
  if (GameObject* next = card->FindChild(kNextButtonName))
    if (GameObject* label = next->FindChild(std::string(kNextButtonName) + "Label"))
      label->GetComponent<TextLabel>()->text = summary.button;
  panel->SetActive(true);
  SetModalRoot(panel);
  DialogController::DialogOpened();
  // The starting values are set before the tweens run, so the card does not flash at full strength
  // first.
  panel->GetComponent<CanvasGroup>()->alpha = 0;
  Tweens::Fade(*panel, 1, kPopSeconds);
  card->localScale = {0.7f, 0.7f, 1};
  Tweens::Scale(*card, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack);
  if (GameObject* fill = card->FindChild("BarFill")) {
    // City progress is a share of the bar: 0.25 fills 70 of its 280 units.
    const float to = kBarWidth * summary.cityProgress;
    Tweens::Value(*fill, 0, to, kBarSeconds, [fill](float w) { fill->size.x = w; }).SetEase(Ease::OutCubic);
  }
  if (summary.kind != WinSummary::Kind::Level) {
    // A city (or the whole journey) is done: the news line arrives on its own, with a fanfare.
    if (GameObject* next = card->FindChild("Next")) Motion::PopIn(*next, kPopSeconds, 0.2f);
    Sound::Play("bonus");
  }
}

}  // namespace Lumora::LevelCompletePanel
