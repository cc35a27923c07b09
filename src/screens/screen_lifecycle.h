#pragma once
// What every screen controller does at the same moments: stores are encrypted from the
// moment a screen exists, and saved data is flushed when a screen starts and when the
// app goes to the background.
namespace Lumora::ScreenLifecycle {
void OnControllerCreated();
void OnScreenStarted();
void OnAppPaused(bool paused);
}  // namespace Lumora::ScreenLifecycle
