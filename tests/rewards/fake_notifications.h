#pragma once
// Local notifications that only remember what was asked of them.
#include <string>
#include <vector>

#include "engine/local_notifications.h"

namespace Lumora::RewardsTest {

struct FakeNotifications final : LocalNotifications {
  struct Sent {
    LocalNotification notification;
    double delaySeconds;
  };
  std::vector<Sent> sent;  // since the last CancelAll
  int cancels = 0;

  void Send(const LocalNotification& notification, double delaySeconds) override {
    sent.push_back({notification, delaySeconds});
  }
  void CancelAll() override {
    sent.clear();
    ++cancels;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const Sent& s : sent) titles.push_back(s.notification.title);
    return titles;
  }
};

}  // namespace Lumora::RewardsTest
