#include "screens/level_complete_panel.h"

#include "ui/dialog_controller.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::LevelCompletePanel {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCardSize{360, 300};
constexpr float kPopSeconds = 0.35f;
constexpr const char* kCardName = "Card";

}  // namespace

GameObject* Create(GameObject* canvas, std::function<void()> onNext) {
  GameObject* panel = canvas->engine().CreateObject(kObjectName, canvas);
  panel->AddComponent<CanvasGroup>();
  MakePanel(panel, "Dim", {kScreenWidth / 2, kScreenHeight / 2}, {kScreenWidth, kScreenHeight},
            Palette::kBackgroundDeep.WithAlpha(0.72f), 0);
  GameObject* card = canvas->engine().CreateObject(kCardName, panel);
  card->localPosition = {kScreenWidth / 2, 430, 0};
  MakePanel(card, "CardShadow", {0, -8}, kCardSize, Palette::kShadow, 28);
  GameObject* face = MakePanel(card, "CardFace", {0, 0}, kCardSize, Palette::kCream, 28);
  face->GetComponent<Image>()->paint = [](ShapePainter& p) {
    Icons::Star(p, -70, 112, 20);
    Icons::Star(p, 0, 124, 28);
    Icons::Star(p, 70, 112, 20);
  };
  MakeLabel(card, "Title", "", {0, 50}, {320, 50}, 38, Palette::kInk);
  MakeLabel(card, "Detail", "", {0, 6}, {320, 30}, 21, Palette::kInk.WithAlpha(0.7f), false);
  MakeButton(card, kNextButtonName, "NEXT", {0, -82}, {200, 64}, Palette::kOrange, std::move(onNext));
  panel->SetActive(false);
  return panel;
}

void Show(GameObject* panel, const std::string& title, const std::string& detail) {
  if (panel->activeSelf()) return;
  GameObject* card = panel->FindChild(kCardName);
  if (!card) return;
  if (GameObject* label = card->FindChild("Title")) label->GetComponent<TextLabel>()->text = title;
  if (GameObject* label = card->FindChild("Detail")) label->GetComponent<TextLabel>()->text = detail;
  panel->SetActive(true);
  SetModalRoot(panel);
  DialogController::DialogOpened();
  panel->GetComponent<CanvasGroup>()->alpha = 0;
  Tweens::Fade(*panel, 1, kPopSeconds);
  card->localScale = {0.7f, 0.7f, 1};
  Tweens::Scale(*card, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace Lumora::LevelCompletePanel
