/*
 * Hands each task to its host to keep; a null host drops it.
 */
#include "engine/timer.h"

#include "engine/component.h"

namespace Lumora {

Component* Timer::behaviour = nullptr;

void Timer::Schedule(Component* host, float delay, Task task) {
  behaviour = host;
  if (host) host->ScheduleTask(delay, std::move(task));
}

}  // namespace Lumora
