#include "screens/home_gifts.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "rewards/gifts/lucky_wheel.h"
#include "rewards/gifts/riddle_quiz.h"
#include "rewards/gifts/timed_gift.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr float kWheelY = 124;  // beside the world map button (the journal takes the other side)
constexpr float kSideX = 56;
constexpr float kBesidePlayY = 222;  // the gift on Play's left, the riddle on its right

// A small lucky wheel: four coloured quarters under a pointer.
void WheelIcon(ShapePainter& painter, float size) {
  const float r = size * 0.3f;
  const Color colors[] = {Palette::kOrange, Palette::kPreviewDefault, Palette::kRuby, Palette::kPreviewAnswer};
  for (int q = 0; q < 8; ++q) {
    std::vector<Vec2> wedge{{0, 0}};
    for (int k = 0; k <= 6; ++k) {
      const float a = (static_cast<float>(q) + static_cast<float>(k) / 6.f) * std::numbers::pi_v<float> / 4.f;
      wedge.push_back({r * std::sin(a), r * std::cos(a)});
    }
    painter.FillPolygon(wedge, colors[q % 4]);
  }
  painter.StrokeCircle({0, 0}, r, 2.5f, Palette::kCream);
  painter.FillCircle({0, 0}, r * 0.25f, Palette::kCream);
  painter.FillPolygon({{-r * 0.3f, r * 1.25f}, {r * 0.3f, r * 1.25f}, {0, r * 0.75f}}, Palette::kCream);
}

void QuizIcon(ShapePainter& painter, float size) { painter.Text("?", {0, 1}, size * 0.6f, Palette::kInk); }

void RefreshBadge(GameObject* badge) {
  if (badge) badge->SetActive(LuckyWheel::FreeSpinAvailable());
}

}  // namespace

void HomeGifts::Add(GameObject* canvas, DialogController& dialogs) {
  GameObject* wheel =
      UiBuilder::MakeIconButton(canvas, kWheelButton, {kSideX, kWheelY}, UiBuilder::kRoundButtonSize, WheelIcon, {});
  GameObject* badge = UiBuilder::MakePanel(wheel, kFreeBadge, {0, -34}, {54, 22}, Palette::kPreviewAnswer, 11);
  UiBuilder::MakeLabel(badge, "FreeSpinBadgeText", "FREE", {0, 0}, {54, 22}, UiBuilder::kSmallestText, Palette::kInk);
  RefreshBadge(badge);
  wheel->GetComponent<Button>()->onClick = [&dialogs] { LuckyWheel::Open(dialogs); };
  TimedGift::Create(canvas, {kSideX, kBesidePlayY});

  GameObject* quiz = UiBuilder::MakeIconButton(canvas, kQuizButton, {UiBuilder::kScreenWidth - kSideX, kBesidePlayY},
                                               UiBuilder::kRoundButtonSize, QuizIcon, {});
  quiz->SetActive(RiddleQuiz::AvailableToday());
  quiz->GetComponent<Button>()->onClick = [&dialogs] { RiddleQuiz::Open(dialogs); };
  // A spin or a riddle can be taken from another dialog (a notice's offer) as well as from these
  // buttons: whatever was open, once home is clear again its marks say what is left today.
  dialogs.onDialogsClosed.Subscribe([badge, quiz] {
    RefreshBadge(badge);
    quiz->SetActive(RiddleQuiz::AvailableToday());
  });
}

void HomeGifts::OpenRiddleQuiz() {
  if (DialogController* dialogs = DialogController::instance) RiddleQuiz::Open(*dialogs);
}

}  // namespace Lumora
