#include "screens/notification_rewards.h"

#include <string>

#include "content/board_layout.h"
#include "content/level_loader.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sorting_layer.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

// The answers in the order of the board's rows, which is the order of the level progress.
std::optional<std::string> BoardAnswers(int world, int subWorld, int level) {
  const std::optional<GameLevel> record = Utils::Load(world, subWorld, level);
  if (!record) return std::nullopt;
  std::string joined;
  for (const std::string& answer : BoardLayoutMath::ParseAnswers(record->answers))
    joined += (joined.empty() ? "" : "|") + answer;
  return joined;
}

// Bits of colour strewn over the top of the screen while the return message shows.
GameObject* MakeConfetti(GameObject* canvas) {
  GameObject* confetti = canvas->engine().CreateObject("Confetti", canvas);
  const Color colours[] = {Palette::kRuby, Palette::kOrange, Palette::kStar, Palette::kPreviewAnswer, Palette::kGlow};
  for (int i = 0; i < 28; ++i) {
    const float x = 20.f + static_cast<float>((i * 137) % 440);
    const float y = 520.f + static_cast<float>((i * 71) % 250);
    GameObject* bit = UiBuilder::MakePanel(confetti, "Bit", {x, y}, {10, 16}, colours[i % 5], 2);
    bit->localRotation = static_cast<float>((i * 47) % 180);
  }
  confetti->SetActive(false);
  return confetti;
}

}  // namespace

void NotificationRewards::Attach(Engine& engine) {
  NotificationController::levelAnswers = BoardAnswers;
  GameObject* canvas = UiBuilder::MakeCanvas(engine);
  canvas->name = "NotificationRewards";
  canvas->sortingLayer = SortingLayer::Toast;
  engine.DontDestroyOnLoad(canvas);
  auto* panel = PushNotificationRewardsClaimPanel::Create(canvas);
  panel->gameObject().sortingLayer = SortingLayer::Toast;
  auto* drevak = canvas->AddComponent<PushNotificationDrevak>();
  auto* controller = canvas->AddComponent<NotificationController>();
  controller->toast = Toast::Create(canvas);
  controller->Confetti = MakeConfetti(canvas);
  drevak->NotiController = controller;
}

}  // namespace Lumora
