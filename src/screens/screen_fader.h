#pragma once
// Every change of screen fades: a veil in the background colour covers the old screen, the
// new one is built under it, and the veil lifts. While it closes, further changes are dropped
// (a double tap changes the screen once) and the screens' keys wait.
#include <functional>
#include <string>

namespace Lumora {

class Engine;

namespace ScreenFader {
inline constexpr float kOutSeconds = 0.16f;
inline constexpr float kInSeconds = 0.24f;
inline constexpr const char* kVeilName = "ScreenFader";

// Fades out, loads `sceneName` with `build`, fades in. A request while the screen is already
// fading out is dropped (a double tap changes the screen once).
void Change(Engine& engine, std::string sceneName, std::function<void(Engine&)> build);
// True while a veil covers (part of) the screen.
bool IsFading(const Engine& engine);
}  // namespace ScreenFader

}  // namespace Lumora
