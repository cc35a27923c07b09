/*
 * Drives the game one frame at a time and owns the objects in it. Step feeds input and moves the
 * clock, then runs components, scheduled work and tweens. Destroy and LoadScene only leave marks
 * during these, carried out at the end of the frame, so the raw pointers in the component and
 * tween host lists stay valid through a pass. The update, work and tween passes go by index up to
 * a count taken at their start, since hooks may append to the same vectors.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/contained.h"
#include "engine/null_renderer.h"
#include "engine/renderer.h"
#include "engine/tween.h"

namespace Lumora {
namespace {
Engine* current = nullptr;
long stepsInProcess = 0;
}  // namespace

namespace CoroutineDetail {
double Now() { return current ? current->clock().time() : 0; }
double UnscaledNow() { return current ? current->clock().unscaledTime() : 0; }
long Frame() { return current ? current->clock().frameCount() : 0; }
}  // namespace CoroutineDetail

// Engines nest: each remembers the one that was current before it, and its destructor puts that
// one back if it is still the current one itself.
Engine::Engine() : previous_(current) { current = this; }

Engine::~Engine() {
  // Every component hears OnDisable/OnDestroy, as on a scene unload, so class-wide state
  // (instances, open-dialog counts) is left clean for the next engine.
  for (GameObject* root : Roots()) Destroy(root);
  DestroyPending();
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}
bool Engine::HasCurrent() { return current != nullptr; }
long Engine::StepsInProcess() { return stepsInProcess; }

// Each object has its own allocation, so the returned pointer stays good while objects_ grows.
// Under a parent already marked for destruction the new object is marked too, by SetParent.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  if (parent) object->SetParent(parent);
  return object;
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyPending_ = true;
  // Work stops at once, while OnDisable and OnDestroy wait for DestroyPending.
  for (auto& c : object->components_) c->StopAllWork();
  for (GameObject* child : object->children_) Destroy(child);
}

// The mark goes on the root, because a scene load looks at roots only; the whole tree above and
// below the object is kept with it.
void Engine::DontDestroyOnLoad(GameObject* object) {
  while (object->parent_) object = object->parent_;
  object->persistent_ = true;
}

// A second call before the frame ends replaces the first, so one scene at most is built per frame.
// An empty `build` loads nothing.
void Engine::LoadScene(std::string name, std::function<void(Engine&)> build) {
  pendingSceneName_ = std::move(name);
  pendingScene_ = std::move(build);
}

void Engine::RequestQuit() {
  if (quitRequested_) return;
  // Set before the hooks run, so a hook that calls RequestQuit again returns at once.
  quitRequested_ = true;
  ForEachLiveComponent([](Component& c) { c.RunHook("OnApplicationQuit", &Component::OnApplicationQuit); });
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachLiveComponent(
      [paused](Component& c) { c.RunHook("OnApplicationPause", &Component::OnApplicationPause, paused); });
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) fn(*c);
}

void Engine::Step(float deltaSeconds) {
  ++stepsInProcess;
  inputScript_.FeedDue(nextFrame(), input_);  // before the clock moves: this frame's number
  const std::vector<InputEvent> appEvents = input_.BeginFrame();
  // The frame a pause arrives in adds no game time; the frame of the resume does.
  bool pausedThisFrame = paused_;
  for (const InputEvent& event : appEvents) {
    if (std::holds_alternative<AppPaused>(event)) pausedThisFrame = true;
    else if (std::holds_alternative<AppResumed>(event)) pausedThisFrame = false;
  }
  // The clock moves before the pause hooks run, so they already read this frame's time. If a pause
  // and a resume arrive together, the later one decides whether game time advances.
  clock_.Advance(deltaSeconds, pausedThisFrame);
  for (const InputEvent& event : appEvents) {
    if (std::holds_alternative<AppPaused>(event)) SetPaused(true);
    else if (std::holds_alternative<AppResumed>(event)) SetPaused(false);
    else if (std::holds_alternative<QuitRequested>(event)) RequestQuit();
  }
  mainThread_.RunPending();
  UpdateComponents();
  RunScheduledWork();
  RunTweens();
  DestroyPending();
  ApplySceneLoad();
}

void Engine::UpdateComponents() {
  // Components added during this pass start next frame.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->RunHook("Start", &Component::Start);
      // Start may have disabled or destroyed its own component, so it is asked again before
      // Update. Held time blocks Update but not Start.
      if (!c->IsActiveAndEnabled()) continue;
    }
    if (c->object_->TimeHeldInHierarchy()) continue;
    c->RunHook("Update", &Component::Update);
  }
}

void Engine::RunScheduledWork() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // The component's own enabled flag is not tested: scheduled work goes on while its object is
    // active.
    if (!c || !c->PendingWorkCount() || c->destroyed_ || !c->object_->ActiveInHierarchy()) continue;
    // Held work is handed the frame's game delta instead of being run. Coroutine::Postpone adds it
    // to the due time: a wait due at 5.0 with the clock going from 4.5 to 4.6 becomes due at 5.1,
    // and 0.5 s still remain.
    if (c->object_->TimeHeldInHierarchy()) c->PostponeDueWork(clock_.deltaTime());
    else c->RunDueWork(clock_);
  }
}

void Engine::AddTweenHost(GameObject* object) {
  if (object->hasTweens_) return;
  object->hasTweens_ = true;
  tweenHosts_.push_back(object);
}

void Engine::RunTweens() {
  // Callbacks may start tweens on any host: only those that existed before the pass are
  // stepped now, whichever host they are on and wherever it stands in the list.
  const size_t hostCount = tweenHosts_.size();
  // All counts are taken before any tween steps. If host B has 2 tweens and a callback on host A
  // adds a third to B, B still steps 2 in this pass.
  for (size_t h = 0; h < hostCount; ++h) tweenHosts_[h]->tweensToStep_ = tweenHosts_[h]->tweens_.size();
  for (size_t h = 0; h < hostCount; ++h) {
    GameObject* host = tweenHosts_[h];
    if (host->pendingDestroy_ || host->TimeHeldInHierarchy()) continue;
    const size_t count = host->tweensToStep_;
    for (size_t i = 0; i < count && i < host->tweens_.size(); ++i) {
      Tween& tween = *host->tweens_[i];
      if (tween.finished()) continue;
      tween.Step(tween.ignoresTimeScale() ? clock_.unscaledDeltaTime() : clock_.deltaTime());
      // A callback may have destroyed the host; it is only marked, so reading it here is still
      // valid.
      if (host->pendingDestroy_) break;
    }
  }
  // A host with no tweens left leaves the list, and its flag drops with it, so that AddTweenHost
  // can list it again later.
  std::erase_if(tweenHosts_, [](GameObject* host) {
    std::erase_if(host->tweens_, [](const auto& t) { return t->finished(); });
    host->hasTweens_ = !host->tweens_.empty() && !host->pendingDestroy_;
    return !host->hasTweens_;
  });
}

void Engine::DestroyPending() {
  // Most frames destroy nothing: the sweeps below walk every object and component.
  if (!destroyPending_) return;
  // OnDestroy hooks may destroy or create further objects: repeat until nothing is pending.
  while (destroyPending_) {
    // Lowered before the sweep, so a Destroy called from a hook raises it again and causes another
    // round. Components that have already had OnDestroy are skipped then.
    destroyPending_ = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* object = objects_[i].get();
      if (!object->pendingDestroy_) continue;
      for (size_t k = 0; k < object->components_.size(); ++k) {
        Component* c = object->components_[k].get();
        if (c->destroyed_) continue;
        if (c->enabled_ && object->ActiveInHierarchy()) c->RunHook("OnDisable", &Component::OnDisable);
        c->RunHook("OnDestroy", &Component::OnDestroy);
        c->destroyed_ = true;
      }
    }
  }
  // The lists of raw pointers are cleared first, while the objects and components they point to
  // still exist; erasing from objects_ frees them.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(tweenHosts_, [](GameObject* o) { return o->pendingDestroy_; });
  // Only the top of a destroyed subtree needs unlinking from a living parent; below it, parent and
  // child go together.
  for (auto& object : objects_)
    if (object->pendingDestroy_ && object->parent_ && !object->parent_->pendingDestroy_)
      std::erase(object->parent_->children_, object.get());
  std::erase_if(objects_, [](const auto& o) { return o->pendingDestroy_; });
}

void Engine::ApplySceneLoad() {
  if (!pendingScene_) return;
  // Taken out before it runs, so a LoadScene called by `build` is kept for the end of the next
  // frame.
  auto build = std::move(pendingScene_);
  pendingScene_ = nullptr;
  for (GameObject* root : Roots())
    if (!root->persistent_) Destroy(root);
  // The old scene's hooks finish before the new scene creates anything.
  DestroyPending();
  sceneName_ = std::move(pendingSceneName_);
  // If `build` throws, what it had created stays and onSceneLoaded is still raised.
  RunContained([&] { build(*this); }, "building scene", sceneName_);
  onSceneLoaded.Raise(sceneName_);
}

// The oldest match wins, as objects_ keeps creation order; inactive objects and those marked for
// destruction are passed over.
GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag == tag && !o->pendingDestroy_ && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name == name && !o->pendingDestroy_ && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->parent_ && !o->pendingDestroy_) roots.push_back(o.get());
  return roots;
}

Vec2 Engine::MeasureText(std::string_view text, float fontSize, bool bold) const {
  if (renderer_) return renderer_->MeasureText(text, fontSize, bold);
  return NullRenderer::EstimateText(text, fontSize);  // the same estimate as a renderer without fonts
}

}  // namespace Lumora
