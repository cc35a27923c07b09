#pragma once
// The dialogs every screen can open, built in the game's dialog look.
#include <functional>

#include "ui/dialog_controller.h"

namespace Lumora::DialogTemplates {
inline constexpr const char* kYesButton = "YesButton";
inline constexpr const char* kNoButton = "NoButton";
inline constexpr const char* kOkButton = "OkButton";
inline constexpr const char* kGotItButton = "GotItButton";
inline constexpr const char* kContinueButton = "ContinueButton";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kMenuButton = "MenuButton";
inline constexpr const char* kHowToPlayButton = "HowToPlayButton";
inline constexpr const char* kQuitButton = "QuitButton";

Dialog* YesNo(GameObject* parent);
Dialog* Ok(GameObject* parent);
Dialog* QuitGame(GameObject* parent);
Dialog* HowtoPlay(GameObject* parent);
inline constexpr const char* kSoundToggle = "SoundToggle";

// What the pause menu's Home and Menu lead to and, when `soundIsOn` is set, its sound switch.
struct PauseActions {
  std::function<void()> loadHome;
  std::function<void()> loadMenu;
  std::function<bool()> soundIsOn;
  std::function<void(bool)> setSound;
};
DialogController::Template Pause(PauseActions actions);

// YesNo, Ok, QuitGame and HowtoPlay.
void InstallCommon(DialogController& controller);
}  // namespace Lumora::DialogTemplates
