#pragma once
// The desktop window's names and limits: read by the settings' validator as well as by the
// window itself, so they live below both.

namespace Lumora {

struct WindowConst {
  static constexpr const char* kTitle = "Lumora";
  static constexpr const char* kIconFile = "icons/icon-192.png";  // in the content folder
  static constexpr const char* kWidthSetting = "window/width";
  static constexpr const char* kHeightSetting = "window/height";
  static constexpr int kMinSize = 1;
  // What a default window leaves of the screen's height for its title bar and frame.
  static constexpr int kDecorationAllowance = 64;
  // A remembered size smaller than this is taken for damage, not for the player's choice.
  static constexpr int kMinRememberedSize = 160;
  // Where a console without a display server offers a GPU that SDL could draw on.
  static constexpr const char* kGpuDeviceDir = "/dev/dri";
};

}  // namespace Lumora
