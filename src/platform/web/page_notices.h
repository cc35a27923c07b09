#pragma once
// The page's side of the notifications (web/page.js, window.lumora.page's notices): the Web
// Notifications API's permission, notices shown through the service worker where there is one
// (a click focuses or opens the game), the permission asked for at a gesture after the game
// first wanted a notice (never at load), and the timer that wakes the schedule.
#include <functional>

#include "platform/web/web_notifications.h"

namespace Lumora {

class PageNotices final : public NoticePage {
 public:
  bool Permitted() const override;
  void Show(const ScheduledNotification& notice) override;
  void Wanted() override;
  void WakeAt(std::optional<double> unixSeconds) override;

  // What the page's timer runs when it wakes (the app hands it the schedule's DeliverDue).
  static void OnWake(std::function<void()> wake);
  // Runs it (the page calls this).
  static void Woken();
};

}  // namespace Lumora
