#pragma once
// A component: behaviour attached to a GameObject, with the engine's lifecycle hooks.
// It owns its delayed tasks and coroutines; they die with it, and stop when its object
// is deactivated.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/contained.h"
#include "engine/coroutine.h"

namespace Lumora {

class GameObject;
class Engine;
class FrameClock;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;

  // Runs `task` once after `delay` seconds of game time, never in the current frame.
  // Dropped when the host cannot run work (inactive or being destroyed).
  void ScheduleTask(float delay, std::function<void()> task);
  // Starts a sequence; it runs at once up to its first wait. On a host that cannot run
  // work it never starts.
  void StartCoroutine(Coroutine coroutine);
  void StopAllWork();  // drops pending tasks and coroutines
  size_t PendingWorkCount() const { return tasks_.size() + coroutines_.size(); }

 protected:
  Component() = default;

  // Lifecycle hooks.
  virtual void Awake() {}  // the component was created
  virtual void OnEnable() {}
  virtual void Start() {}  // once, before its first Update
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  struct Task {
    double dueTime;
    long scheduledFrame;
    std::function<void()> run;
  };
  void RunDueWork(const FrameClock& clock);
  // Held in time for `seconds`: every delayed task and every sequence waiting on game time waits that much longer.
  void PostponeDueWork(double seconds);
  // Calls a lifecycle hook; what it throws is logged and goes no further.
  template <class... Params, class... Args>
  void RunHook(const char* hookName, void (Component::*hook)(Params...), Args&&... args) {
    RunContained([&] { (this->*hook)(std::forward<Args>(args)...); }, hookName, ObjectName());
  }
  const std::string& ObjectName() const;
  // Work given to a host that is inactive or dying would wake up after a reactivation
  // (or never be cleared), so it is not accepted.
  bool CanTakeWork() const;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  unsigned workGeneration_ = 0;  // bumped when the work is dropped
  std::vector<Task> tasks_;
  std::vector<Coroutine> coroutines_;
};

}  // namespace Lumora
