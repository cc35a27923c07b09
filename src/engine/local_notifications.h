#pragma once
// Local notifications, as the game sees them: ask for a notice to appear on the desktop after
// a delay (even when the game is closed by then), or take back every notice asked for.
#include <string>

#include "engine/math_types.h"

namespace Lumora {

struct LocalNotification {
  std::string title{};
  std::string text{};
  Color iconColor{0.f, 0.6f, 1.f, 1.f};  // the small icon's tint
  std::string smallIcon = "Message";
  std::string largeIcon = "app_icon";
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void Send(const LocalNotification& notification, double delaySeconds) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Lumora
