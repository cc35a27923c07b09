#pragma once
// Shows notices through the desktop's notification service (libnotify). A notice offers
// "Play", which starts the game; the caller waits a while for that choice, then goes.
#include <string>
#include <vector>

#include "platform/desktop/desktop_notifications.h"

namespace Lumora {

class LibnotifyNotifier final : public DesktopNotifier {
 public:
  // How long a shown notice is watched for its "Play" (the process then ends; the notice
  // may stay on the desktop).
  static constexpr unsigned WAIT_FOR_ACTION_SECONDS = 120;

  // `playCommand`: the argument vector that starts the game.
  explicit LibnotifyNotifier(std::vector<std::string> playCommand) : playCommand_(std::move(playCommand)) {}
  ~LibnotifyNotifier() override;
  bool Show(const ScheduledNotification& notice) override;

 private:
  std::vector<std::string> playCommand_;
  bool initialised_ = false;
};

}  // namespace Lumora
