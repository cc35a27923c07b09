#pragma once
// Local notifications in the browser. A page cannot wake itself once it is closed, so the
// schedule is the heart of it: each notice is kept in the site's storage, in the same form as
// the desktop's notifications.json, and a notice that came due while the tab was closed is
// delivered at the next visit (its reward waits as on the desktop, paid by the return). While
// the page is open, hidden or not, the page's timer delivers each notice at its time. A notice
// is put on screen only where the player granted this site's notifications; otherwise it
// leaves the schedule at its time without a word.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/local_notifications.h"
#include "platform/portable/notification_schedule.h"
#include "platform/web/string_storage.h"

namespace Lumora {

// What the page does for the notifications.
class NoticePage {
 public:
  virtual ~NoticePage() = default;
  // Whether notices may be shown: the player granted this site's notifications.
  virtual bool Permitted() const = 0;
  // Puts one notice on screen.
  virtual void Show(const ScheduledNotification& notice) = 0;
  // The game asked for a notice: the page may ask the player's permission at a later gesture.
  virtual void Wanted() = 0;
  // Have DeliverDue called at that Unix time while the page is open; nullopt: not at all.
  virtual void WakeAt(std::optional<double> unixSeconds) = 0;
};

class WebNotifications final : public LocalNotifications {
 public:
  static constexpr char STORAGE_KEY[] = "lumora/notifications";

  // `utcNow`: Unix seconds; unset, the system clock.
  WebNotifications(StringStorage& storage, NoticePage& page, std::function<double()> utcNow = {});

  void Send(const LocalNotification& notification, double delaySeconds) override;
  void CancelAll() override;

  // Takes every notice whose time has come off the schedule and shows it where permitted, then
  // has the page wake at the next one; how many were due.
  int DeliverDue();
  // What is scheduled; a damaged entry in storage reads as an empty schedule (said in the log).
  std::vector<ScheduledNotification> List() const;

 private:
  double Now() const;
  bool Store(const std::vector<ScheduledNotification>& entries);
  void WakeAtNext(const std::vector<ScheduledNotification>& entries);

  StringStorage& storage_;
  NoticePage& page_;
  std::function<double()> utcNow_;
  unsigned sent_ = 0;
};

}  // namespace Lumora
