/*
 * Moves a balloon across the board and turns a click on it into a hint. Update has two phases: the
 * drift, which pauses under a dialog, and, once Catch has set caught_, a short pop that runs even
 * then. Both end in Destroy, and OnDestroy tells the owner through onGone.
 */
#include "board/hints/hint_balloon.h"

#include <cmath>

#include "board/level/word_region.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/gifts/gift_config.h"
#include "ui/dialog_controller.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr float kMargin = 60;  // starts and ends this far outside the screen's edges
constexpr float kWidth = 64, kTall = 78;

void PaintBalloon(ShapePainter& painter) {
  // The string, the knot, the balloon with a shine, and a bulb on it.
  painter.Polyline({{0, -kTall / 2 - 6}, {-5, -kTall / 2 - 22}, {3, -kTall / 2 - 38}}, 2.5f,
                   Palette::kInk.WithAlpha(0.7f));
  painter.FillPolygon({{-6, -kTall / 2 - 6}, {6, -kTall / 2 - 6}, {0, -kTall / 2 + 4}}, Palette::kRubyDeep);
  painter.FillRect({-kWidth / 2 - 2, -kTall / 2 - 2}, {kWidth + 4, kTall + 4}, Palette::kRubyDeep, kWidth / 2 + 2);
  painter.FillRect({-kWidth / 2, -kTall / 2}, {kWidth, kTall}, Palette::kRuby, kWidth / 2);
  painter.FillRect({-kWidth / 2 + 10, 6}, {12, 22}, Palette::kRubyLight, 6);
  Icons::Bulb(painter, 54);
}

}  // namespace

HintBalloon* HintBalloon::Create(GameObject* canvas) {
  Engine& engine = canvas->engine();
  GameObject* root = engine.CreateObject(kName, canvas);
  // A little easier to catch than it looks; tall enough to hold its string.
  root->size = {kWidth + 16, kTall + 84};
  // The same x that the path in Update gives for u = 0, so the first moving frame brings no jump.
  root->localPosition = {-kMargin, kHeight, 0};
  auto* image = root->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  image->paint = PaintBalloon;
  root->AddComponent<CanvasGroup>();
  auto* self = root->AddComponent<HintBalloon>();
  root->AddComponent<Button>()->onClick = [self] { self->Catch(); };
  return self;
}

void HintBalloon::Catch() {
  // The button stays on the balloon while it pops; without this test a second click would give a
  // second hint.
  if (caught_) return;
  caught_ = true;
  Sound::PlayButton();
  if (WordRegion::instance) WordRegion::instance->ShowHintDrevak();
  if (onCaught) onCaught();
}

void HintBalloon::OnDestroy() {
  // Reached by a popped balloon and by one that drifted off alike; empty when the owner has
  // cleared it.
  if (auto gone = std::move(onGone)) gone();
}

void HintBalloon::Update() {
  GameObject& self = gameObject();
  if (caught_) {  // pops: swells and fades, then goes
    popTime_ += engine().clock().deltaTime();
    // Capped at 1 so a long frame cannot push the scale past 1.5 or the alpha below 0.
    const float u = std::min(popTime_ / kPopSeconds, 1.f);
    self.localScale = {1 + 0.5f * u, 1 + 0.5f * u, 1};
    self.GetComponent<CanvasGroup>()->alpha = 1 - u;
    if (u >= 1) engine().Destroy(&self);
    return;
  }
  if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;  // waits under a dialog
  elapsed_ += engine().clock().deltaTime();
  const float u = elapsed_ / GiftConfig::Config.balloonCrossSeconds;
  if (u >= 1) {
    engine().Destroy(&self);
    return;
  }
  const float width = UiBuilder::kScreenWidth + 2 * kMargin;
  // At u = 0.5 the balloon is at the middle of the screen, as the margins cancel out. The sine
  // makes two full waves per crossing, with its first peak at u = 0.125.
  self.localPosition = {-kMargin + width * u, kHeight + kBob * std::sin(u * 6.2831853f * 2), 0};
}

}  // namespace Lumora
