#pragma once
// Coroutine sequences owned by a component: `co_await WaitSeconds{0.1f}` (game time),
// `co_await WaitRealSeconds{1}` (unscaled time: runs on under a time scale of 0),
// `co_await NextFrame{}`, `co_await WaitUntil{[&]{ return ready; }}`. Destroying the handle (the host died or was
// deactivated) cancels the sequence where it stands.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/contained.h"

namespace Lumora {

class FrameClock;

class Coroutine {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, RealSeconds, NextFrame, Until };
    Wait wait = Wait::None;
    double resumeAt = 0;       // game time for Seconds, unscaled time for RealSeconds
    long suspendedFrame = -1;  // never resumes in the frame it suspended
    std::function<bool()> condition;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // A sequence that throws ends there; the failure is logged and the game goes on.
    void unhandled_exception() {
      RunContained([] { throw; }, "coroutine");
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Resumes when its wait is over by the clock's frame; returns true while it runs on.
  bool Step(const FrameClock& clock);
  // Runs it up to its first wait.
  void Begin(long frame);
  // A wait on game time ends `seconds` later; other waits are as they were.
  void Postpone(double seconds) {
    if (!Done() && handle_.promise().wait == promise_type::Wait::Seconds) handle_.promise().resumeAt += seconds;
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace CoroutineDetail {
// Game time, unscaled time and frame of the engine that runs the coroutine being resumed.
double Now();
double UnscaledNow();
long Frame();
// Parks the coroutine on a wait; it never resumes in the frame it suspended.
inline void Park(Coroutine::Handle h, Coroutine::promise_type::Wait wait, double resumeAt = 0) {
  auto& p = h.promise();
  p.wait = wait;
  p.resumeAt = resumeAt;
  p.suspendedFrame = Frame();
}
}  // namespace CoroutineDetail

// Seconds of game time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    CoroutineDetail::Park(h, Coroutine::promise_type::Wait::Seconds, CoroutineDetail::Now() + seconds);
  }
  void await_resume() const noexcept {}
};

// Seconds of unscaled time: not slowed or stopped by the time scale.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    CoroutineDetail::Park(h, Coroutine::promise_type::Wait::RealSeconds, CoroutineDetail::UnscaledNow() + seconds);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { CoroutineDetail::Park(h, Coroutine::promise_type::Wait::NextFrame); }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Coroutine::Handle h) {
    h.promise().condition = std::move(condition);
    CoroutineDetail::Park(h, Coroutine::promise_type::Wait::Until);
  }
  void await_resume() const noexcept {}
};

}  // namespace Lumora
