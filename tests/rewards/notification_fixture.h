#pragma once
// A screen with the notification rewards on it: the letters and ruby gifts, the ready reward
// and its claim panel, a toast and confetti; a fake notifier and a wall clock set by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/settings.h"
#include "content/level_loader.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "rewards/fake_notifications.h"
#include "rewards/notifications/notification_controller.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "rewards/rewards_fixture.h"
#include "rewards/scoped_time_zone.h"
#include "storage/game_state.h"
#include "support/process_state.h"
#include "ui/toast.h"

namespace Lumora::RewardsTest {

class NotificationFixture : public RewardsFixture {
 protected:
  NotificationFixture() {
    context.clock = &clock;
    context.notifications = &notifier;
    clock.now = LocalSecondsOf(2026, 3, 2, 10);
    PushNotificationRewardsClaimPanel::PushNotificationRewardReady = false;
    PushNotificationDrevak::ShowBaloon = false;
    PushNotificationRewardsClaimPanel::openLuckyWheel = nullptr;
    PushNotificationRewardsClaimPanel::openRiddleQuiz = nullptr;
    savedSettings = Settings::Current();
  }
  ~NotificationFixture() override {
    Settings::Current() = savedSettings;
    if (!contentDir.empty()) std::filesystem::remove_all(contentDir);
  }

  // The frontier level (the first) as this test's own content folder holds it.
  void UseFrontierLevel(const std::string& wheel, const std::string& answers) {
    contentDir =
        std::filesystem::temp_directory_path() /
        ("lumora_notification_levels_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    const auto file = Utils::LevelFilePath(Utils::LevelsDir(contentDir), 0, 0, 0);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << R"({"word": ")" << wheel << R"(", "answers": ")" << answers << R"(", "validWords": ""})";
    Settings::Current().contentDir = contentDir;
  }

  // A run of the game starting: its screen with the controllers, one frame stepped.
  void StartRun() {
    GameObject* root = engine.CreateObject("Notifications", canvas);
    panel = PushNotificationRewardsClaimPanel::Create(canvas);
    drevak = root->AddComponent<PushNotificationDrevak>();
    controller = root->AddComponent<NotificationController>();
    controller->randomGift = [this] { return nextGift++ % 3 + 5; };
    controller->toast = Toast::Create(canvas);
    controller->Confetti = engine.CreateObject("Confetti", canvas);
    controller->Confetti->SetActive(false);
    drevak->NotiController = controller;
    engine.Step(FRAME);
  }
  void EndRun() {
    std::vector<GameObject*> going;
    for (GameObject* child : canvas->children())
      if (child->name == "Notifications" || child->name == "PushNotificationRewards") going.push_back(child);
    for (GameObject* child : going) engine.Destroy(child);
    engine.Step(FRAME);
  }

  Settings savedSettings;
  std::filesystem::path contentDir;
  ScopedTimeZone zone{"UTC"};
  FakeNotifications notifier;
  int nextGift = 0;
  NotificationController* controller = nullptr;
  PushNotificationDrevak* drevak = nullptr;
  PushNotificationRewardsClaimPanel* panel = nullptr;
};

}  // namespace Lumora::RewardsTest
