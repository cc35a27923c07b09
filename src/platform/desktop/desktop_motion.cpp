/*
 * Reads GNOME's animation switch through gsettings; only output beginning with "false" counts as
 * off, and no answer counts as on.
 */
#include "platform/desktop/desktop_motion.h"

#include <optional>
#include <string>

#include "platform/desktop/process_run.h"

namespace Lumora::DesktopMotion {

bool AnimationsOff() {
  const std::optional<std::string> answer =
      RunAndRead({"gsettings", "get", "org.gnome.desktop.interface", "enable-animations"});
  return answer && answer->starts_with("false");
}

}  // namespace Lumora::DesktopMotion
