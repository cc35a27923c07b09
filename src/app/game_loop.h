#pragma once
// Runs the game: in a window with the real clock feeding frame deltas, or headless with
// fixed 1/60 s frames, drawing off-screen only when a screenshot is asked for. A run that
// records or replays input steps fixed 1/60 s frames in a window too, so that a replay
// matches its recording frame for frame.
#include <optional>
#include <string>

#include "config/settings.h"

namespace Lumora {

struct GameRunOptions {
  bool headless = false;
  std::optional<int> frames;              // stop after this many frames
  std::optional<std::string> screenshot;  // PNG of the last frame
  std::optional<int> autoplay;            // levels to play by itself
  std::optional<std::string> level;       // "W/S/L" to start on
  std::optional<std::string> record;      // JSON-lines file for the play's input
  std::optional<std::string> replay;      // JSON-lines file of input to play back
  std::optional<double> now;              // local seconds the wall clock starts from
  std::string executable = "lumora";      // as started, for the notifications' timers
  bool speak = false;                     // speech on for this run, whatever the setting
};

int RunGame(const Settings& settings, const GameRunOptions& options);

}  // namespace Lumora
