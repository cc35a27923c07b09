#pragma once
// Whether the desktop asks for less motion: GNOME's enable-animations, read through gsettings
// where it is installed and answers. Elsewhere (no GNOME, no gsettings) the answer is no.
namespace Lumora::DesktopMotion {
bool AnimationsOff();
}  // namespace Lumora::DesktopMotion
