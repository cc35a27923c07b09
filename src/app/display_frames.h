#pragma once
// The windowed game's frames, one per refresh of the display. A frame gathers every event that
// arrived since the last one (a 1,000 Hz mouse moves the pointer once a frame, to where it was
// last), steps the game, draws when the frame gate lets it, presents, and then sleeps until the
// next refresh; events arriving meanwhile wait in the window's queue for the next frame, so
// input never draws more often than the display can show.
#include <functional>
#include <optional>
#include <vector>

#include "engine/input_event.h"

namespace Lumora {

class Engine;
class FrameGate;
class SdlRenderer;
class SdlWindow;

struct DisplayFramesConst {
  // Where the display does not say its rate.
  static constexpr double kUnknownRefreshHz = 60;
  // A stall (the window dragged, the machine busy) is not a jump in game time.
  static constexpr float kLongestFrame = 0.1f;
};

// Seconds on a steady clock, and a sleep until a time on it: the real ones in the game,
// scripted ones in tests.
struct DisplayClock {
  std::function<double()> now;
  std::function<void(double)> sleepUntil;
  static DisplayClock Steady();
};

// What the caller does inside a frame: after the game stepped (a recording takes the frame's
// input), and before the last frame's picture is presented (a screenshot of it).
struct DisplayFrameHooks {
  std::function<void()> afterStep;
  std::function<void(SdlRenderer&)> beforeLastPresent;
};

class DisplayFrames {
 public:
  // refreshHz at or below 0: not known. With fixedStep every frame steps the game by it (a
  // recorded or replayed run, which must match frame for frame); else by the time passed.
  DisplayFrames(SdlWindow& window, Engine& engine, FrameGate& gate, double refreshHz, DisplayClock clock,
                std::optional<float> fixedStep = std::nullopt);

  struct Outcome {
    bool open = true;  // false: the window closed or the game quit; no more frames
    bool drawn = false;
  };
  // One frame; `last` says the caller wants no more after it (it is drawn then, for the hook).
  // Returns after the sleep to the next refresh, unless it was the last.
  Outcome Run(bool last, const DisplayFrameHooks& hooks = {});

  double interval() const { return interval_; }

 private:
  SdlWindow& window_;
  Engine& engine_;
  FrameGate& gate_;
  DisplayClock clock_;
  std::optional<float> fixedStep_;
  double interval_;
  double due_;   // when this frame was due: the next is one interval on, whatever this one took
  double last_;  // when the last frame started, for the step by the time passed
  std::vector<InputEvent> events_;
};

}  // namespace Lumora
