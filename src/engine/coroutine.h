#pragma once
// Coroutine sequences owned by a component: `co_await WaitSeconds{0.1f}`, `co_await NextFrame{}`,
// `co_await WaitUntil{[&]{ return ready; }}`. Destroying the handle (the host died or was
// deactivated) cancels the sequence where it stands.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/contained.h"

namespace Lumora {

class Coroutine {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, NextFrame, Until };
    Wait wait = Wait::None;
    double resumeAt = 0;        // game time, for Seconds
    long suspendedFrame = -1;   // never resumes in the frame it suspended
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
  // Resumes when its wait is over at game time `now` in frame `frame`; returns true while it runs on.
  bool Step(double now, long frame);
  // Runs it up to its first wait.
  void Begin(long frame);

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace CoroutineDetail {
// Game time and frame of the engine that runs the coroutine being resumed.
double Now();
long Frame();
}  // namespace CoroutineDetail

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    auto& p = h.promise();
    p.wait = Coroutine::promise_type::Wait::Seconds;
    p.resumeAt = CoroutineDetail::Now() + seconds;
    p.suspendedFrame = CoroutineDetail::Frame();
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    auto& p = h.promise();
    p.wait = Coroutine::promise_type::Wait::NextFrame;
    p.suspendedFrame = CoroutineDetail::Frame();
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Coroutine::Handle h) {
    auto& p = h.promise();
    p.wait = Coroutine::promise_type::Wait::Until;
    p.condition = std::move(condition);
    p.suspendedFrame = CoroutineDetail::Frame();
  }
  void await_resume() const noexcept {}
};

}  // namespace Lumora
