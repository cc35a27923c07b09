/*
 * Adds up frame time and funnels the timer, pause, quit and destruction into SaveNow.
 */
#include "screens/periodic_save.h"

#include "engine/engine.h"

namespace Lumora {

void PeriodicSave::Update() {
  sinceLast_ += engine().clock().deltaTime();
  if (sinceLast_ >= everySeconds_) SaveNow();
}

void PeriodicSave::OnApplicationPause(bool paused) {
  if (paused) SaveNow();
}

void PeriodicSave::OnApplicationQuit() { SaveNow(); }

void PeriodicSave::OnDestroy() { SaveNow(); }

void PeriodicSave::SaveNow() {
  const float seconds = sinceLast_;
  // The sum restarts here, so a quit followed by destruction reports no stretch twice.
  sinceLast_ = 0;
  Save(seconds);
}

}  // namespace Lumora
