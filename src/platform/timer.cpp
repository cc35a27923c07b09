/*
 * Hands a delayed task to its host component, dropping it when host is null.
 */
#include "platform/timer.h"

#include "platform/component.h"

namespace Lumora {

Component* Timer::behaviour = nullptr;

void Timer::Schedule(Component* host, float delay, Task task) {
  behaviour = host;
  if (host) host->ScheduleTask(delay, std::move(task));
}

}  // namespace Lumora
