/*
 * Paces the windowed game one frame at a time. Run polls the window, pushes the events into the
 * engine before stepping it, asks the gate whether to draw, and then waits for the next beat. The
 * times in due_ and last_ carry over between calls and start at construction, so time spent
 * between construction and the first Run counts towards that first step.
 */
#include "app/display_frames.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/frame_gate.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/desktop/sdl_window.h"
#include "ui/palette.h"

namespace Lumora {

DisplayClock DisplayClock::Steady() {
  using Clock = std::chrono::steady_clock;
  return {
      [] { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); },
      [](double until) {
        std::this_thread::sleep_until(
            Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(until))));
      },
  };
}

DisplayFrames::DisplayFrames(SdlWindow& window, Engine& engine, FrameGate& gate, double refreshHz, DisplayClock clock,
                             std::optional<float> fixedStep)
    : window_(window),
      engine_(engine),
      gate_(gate),
      clock_(std::move(clock)),
      fixedStep_(fixedStep),
      interval_(1 / (refreshHz > 0 ? refreshHz : DisplayFramesConst::kUnknownRefreshHz)),
      due_(clock_.now()),
      last_(due_) {}

DisplayFrames::Outcome DisplayFrames::Run(bool last, const DisplayFrameHooks& hooks) {
  events_.clear();
  const bool open = window_.PollEvents(events_);
  for (const InputEvent& e : events_) engine_.input().Push(e);
  const double now = clock_.now();
  // A 0.5 s stall steps the game by 0.1 s, and because last_ still moves to now the other 0.4 s
  // are dropped, not caught up later. A fixed step skips this cap.
  const float delta =
      fixedStep_ ? *fixedStep_ : std::min(static_cast<float>(now - last_), DisplayFramesConst::kLongestFrame);
  last_ = now;
  engine_.Step(delta);
  if (hooks.afterStep) hooks.afterStep();
  const bool ending = !open || engine_.quitRequested();
  last = last || ending;
  // The hook runs only inside the drawing branch, so a last frame that has one asks for a repaint;
  // an idle picture would otherwise be skipped, and the hook with it.
  const bool repaint = window_.TakeRepaintRequest() || (last && hooks.beforeLastPresent);
  Outcome outcome{.open = !ending};
  if (gate_.ShouldDraw(engine_, Palette::kBackground, !events_.empty(), repaint)) {
    SdlRenderer& renderer = window_.Renderer();
    SceneDrawer::Draw(engine_, renderer, Palette::kBackground);
    if (last && hooks.beforeLastPresent) hooks.beforeLastPresent(renderer);
    renderer.Present();
    outcome.drawn = true;
  }
  if (last) return outcome;
  // The next refresh; a frame that overran it starts the next at once, on a new beat.
  // A present that waited for the display's refresh has paced this frame already.
  if (outcome.drawn && window_.PresentWaitsForRefresh()) {
    due_ = clock_.now();
    return outcome;
  }
  // With a 0.02 s interval and due_ at 1.00, a frame done at 1.01 sleeps until 1.02; one done at
  // 1.05 sets due_ to 1.05 and does not sleep.
  due_ = std::max(due_ + interval_, clock_.now());
  clock_.sleepUntil(due_);
  return outcome;
}

}  // namespace Lumora
