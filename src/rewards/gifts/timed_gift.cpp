/*
 * Builds a gift button with a countdown and pays rubies when it is pressed after the wait has run
 * out. Create wires the button to Claim and gives the clock label the same action name and period
 * that Ready tests, so what the player reads and what a press does rest on one stored time. Start
 * and a successful Claim both set the clock text going; a press made too early plays the click and
 * changes nothing else.
 */
#include "rewards/gifts/timed_gift.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/gifts/gift_config.h"
#include "storage/cutils_prefs.h"
#include "ui/clock_text.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

// A wrapped present: a ruby-red box, a cream ribbon and bow.
void GiftIcon(ShapePainter& painter, float size) {
  // Heights grow upwards: at size 100, s is 30, so the box spans -30 to 12, the lid 9 to 24, and
  // the bow's circles are centred at 30.
  const float s = size * 0.3f;
  painter.FillRect({-s, -s}, {2 * s, 1.4f * s}, Palette::kRuby, 3);
  painter.FillRect({-s * 1.15f, s * 0.3f}, {2.3f * s, 0.5f * s}, Palette::kRubyLight, 3);
  painter.FillRect({-s * 0.18f, -s}, {s * 0.36f, 1.8f * s}, Palette::kCream);
  painter.FillCircle({-s * 0.35f, s * 1.0f}, s * 0.3f, Palette::kCream);
  painter.FillCircle({s * 0.35f, s * 1.0f}, s * 0.3f, Palette::kCream);
}

}  // namespace

TimedGift* TimedGift::Create(GameObject* parent, Vec2 centre) {
  Engine& engine = parent->engine();
  GameObject* root = engine.CreateObject("TimedGift", parent);
  auto* self = root->AddComponent<TimedGift>();
  self->button = UiBuilder::MakeIconButton(
      root, kButtonName, centre, UiBuilder::kRoundButtonSize, GiftIcon, [self] { self->Claim(); },
      UiBuilder::ClickSound::LeftToAction);
  // The countdown sits on a plate of its own: home's backdrop behind it is a city's lit sky.
  UiBuilder::MakePanel(root, "TimedGiftClockPlate", {centre.x, centre.y - 42}, {88, 24}, Palette::kInk.WithAlpha(0.7f),
                       12);
  self->label =
      UiBuilder::MakeLabel(root, "TimedGiftClock", "", {centre.x, centre.y - 42}, {110, 22}, 16, Palette::kCream);
  self->clock = self->label->gameObject().AddComponent<ClockText>();
  self->clock->action = kAction;
  self->clock->duration = GiftConfig::Config.giftPeriodSeconds;
  self->clock->contentWhenComplete = kReadyText;
  return self;
}

bool TimedGift::Ready() { return CUtils::IsActionAvailable(kAction, GiftConfig::Config.giftPeriodSeconds, true); }

void TimedGift::Start() { StartCountdown(); }

void TimedGift::StartCountdown() {
  if (clock) clock->ShowClockText();
}

bool TimedGift::Claim() {
  Sound::PlayButton();
  if (!Ready()) return false;
  // The new wait is stamped before the payment, so a further press finds Ready false and pays
  // nothing.
  CUtils::SetActionTime(kAction);
  const int rubies = GiftConfig::Config.giftRubies;
  CoinFlyController::Pay(button, rubies);
  StartCountdown();  // the next gift starts counting at once
  return true;
}

}  // namespace Lumora
