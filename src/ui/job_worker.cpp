/*
 * Publishes the component through a static pointer in Awake, then announces the scene's name from
 * Start.
 */
#include "ui/job_worker.h"

#include "engine/engine.h"
#include "engine/instance_slot.h"

namespace Lumora {

JobWorker* JobWorker::instance = nullptr;

void JobWorker::Awake() { instance = this; }

void JobWorker::Start() { onEnterScene.Raise(engine().sceneName()); }

void JobWorker::OnDestroy() { ForgetInstance(instance, this); }

}  // namespace Lumora
