#include "screens/notification_rewards.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sorting_layer.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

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
  GameObject* canvas = UiBuilder::MakeCanvas(engine);
  canvas->name = "NotificationRewards";
  canvas->sortingLayer = SortingLayer::Toast;
  engine.DontDestroyOnLoad(canvas);
  PushNotificationRewardsClaimPanel::Create(canvas);
  // The offer is a dialog of home's stack: it never covers a level, and waits there for home.
  PushNotificationRewardsClaimPanel::showsHere = [](const Engine& e) {
    return e.sceneName() == SceneFlow::kHomeScene && !ScreenFader::IsFading(e);
  };
  auto* drevak = canvas->AddComponent<PushNotificationDrevak>();
  auto* controller = canvas->AddComponent<NotificationController>();
  controller->toast = Toast::Create(canvas);
  controller->Confetti = MakeConfetti(canvas);
  drevak->NotiController = controller;
}

}  // namespace Lumora
