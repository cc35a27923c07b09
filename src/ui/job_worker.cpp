#include "ui/job_worker.h"

#include "engine/engine.h"

namespace Lumora {

JobWorker* JobWorker::instance = nullptr;

void JobWorker::Awake() { instance = this; }

void JobWorker::Start() { onEnterScene.Raise(engine().sceneName()); }

void JobWorker::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace Lumora
