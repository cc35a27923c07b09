#pragma once
// One-shot delayed calls owned by a host component.
#include <functional>

namespace Lumora {

class Component;

class Timer {
 public:
  using Task = std::function<void()>;
  // Runs `task` once, `delay` seconds of game time from now (zero: on the next frame).
  // The task belongs to `host`: it never runs if the host is destroyed or deactivated
  // first. There is no cancel.
  static void Schedule(Component* host, float delay, Task task);
  // The host of the most recent Schedule call.
  static Component* behaviour;
};

}  // namespace Lumora
