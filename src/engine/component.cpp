#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/timer.h"

namespace Lumora {

Component::~Component() {
  ForgetInstance(Timer::behaviour, this);  // nobody may reach a dead host through it
}

Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_->ActiveInHierarchy() || destroyed_) return;
  if (enabled) RunHook("OnEnable", &Component::OnEnable);
  else RunHook("OnDisable", &Component::OnDisable);
}

const std::string& Component::ObjectName() const { return object_->name; }

bool Component::IsActiveAndEnabled() const {
  // An object marked for destruction is gone for the game at once, though it is freed at the frame's end.
  return enabled_ && !destroyed_ && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

bool Component::CanTakeWork() const { return !destroyed_ && !object_->IsDestroyed() && object_->ActiveInHierarchy(); }

void Component::ScheduleTask(float delay, std::function<void()> task) {
  if (!CanTakeWork()) return;
  const FrameClock& clock = engine().clock();
  tasks_.push_back({clock.time() + delay, clock.frameCount(), std::move(task)});
}

void Component::StartCoroutine(Coroutine coroutine) {
  if (!CanTakeWork()) return;  // the handle dies here, before the first line runs
  const unsigned generation = workGeneration_;
  coroutine.Begin(engine().clock().frameCount());
  // Its first steps may have deactivated or destroyed its own host: then it is cancelled too.
  if (coroutine.Done() || generation != workGeneration_ || !CanTakeWork()) return;
  coroutines_.push_back(std::move(coroutine));
}

void Component::StopAllWork() {
  tasks_.clear();
  coroutines_.clear();
  ++workGeneration_;
}

void Component::PostponeDueWork(double seconds) {
  for (Task& task : tasks_) task.dueTime += seconds;
  for (Coroutine& coroutine : coroutines_) coroutine.Postpone(seconds);
}

void Component::RunDueWork(const FrameClock& clock) {
  const double now = clock.time();
  const long frame = clock.frameCount();
  const unsigned generation = workGeneration_;
  // Work may schedule more work or stop its host's work: index loops, and a stop ends the pass.
  for (size_t i = 0; i < tasks_.size();) {
    Task& task = tasks_[i];
    if (task.scheduledFrame < frame && now + FrameClock::kTimeEpsilon >= task.dueTime) {
      auto run = std::move(task.run);
      tasks_.erase(tasks_.begin() + static_cast<long>(i));
      RunContained(run, "delayed task", object_->name);
      if (generation != workGeneration_ || destroyed_) return;
    } else {
      ++i;
    }
  }
  for (size_t i = 0; i < coroutines_.size();) {
    // Held outside the list while it runs, since it may start further coroutines here.
    Coroutine running = std::move(coroutines_[i]);
    const bool goesOn = running.Step(clock);
    if (generation != workGeneration_ || destroyed_) return;  // cancelled while it ran
    if (goesOn) {
      coroutines_[i] = std::move(running);
      ++i;
    } else {
      coroutines_.erase(coroutines_.begin() + static_cast<long>(i));
    }
  }
}

}  // namespace Lumora
