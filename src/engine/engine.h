#pragma once
// The runtime: owns the scene's objects, the frame clock, input and camera, and steps
// one frame in a fixed order: input -> work posted from other threads -> component updates
// (creation order) -> delayed tasks and sequences -> tweens -> deferred destroys -> a
// pending scene load. Drawing is separate (SceneDrawer).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/camera.h"
#include "engine/frame_clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/main_thread_queue.h"
#include "engine/recorded_input.h"

namespace Lumora {

class Renderer;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game (the most recently created one).
  static Engine& Current();
  static bool HasCurrent();

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Marks the object and its children; they go at the end of the frame.
  void Destroy(GameObject* object);
  // Kept when another scene is loaded.
  void DontDestroyOnLoad(GameObject* object);

  // Replaces the scene at the end of this frame: every root not kept is destroyed, then
  // `build` creates the new one.
  void LoadScene(std::string name, std::function<void(Engine&)> build);
  const std::string& sceneName() const { return sceneName_; }
  // Raised with the scene's name once a loaded scene has been built (its objects are created
  // and awake, not yet started); objects kept across loads listen here.
  Action<std::string_view> onSceneLoaded;

  void Step(float deltaSeconds);

  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindFirst() const {
    for (Component* c : components_)
      if (c && !c->destroyed_ && !c->gameObject().IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  std::vector<GameObject*> Roots() const;

  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  Input& input() { return input_; }
  // Recorded input waiting for its frame (the autoplayer's drags, a replay, a test's script);
  // what is due is queued as input at the start of each frame.
  InputScript& inputScript() { return inputScript_; }
  // The number of the next frame to be stepped, 0 for the first; input recorded for it is
  // taken in at its start. (During a frame's updates it is already the following one.)
  long nextFrame() const { return clock_.frameCount(); }
  // Frames stepped by every engine of this process so far: tells this frame from every other
  // one, also from the frames of an engine that came before (a test's previous game).
  static long StepsInProcess();
  // Results from other threads; run at the start of each frame, after input.
  MainThreadQueue& mainThread() { return mainThread_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }

  // Optional; text measuring falls back to an estimate without a renderer.
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const { return renderer_; }
  Vec2 MeasureText(std::string_view text, float fontSize, bool bold) const;

  bool quitRequested() const { return quitRequested_; }
  // Ends the run: components hear OnApplicationQuit once, however the run ends.
  void RequestQuit();
  bool paused() const { return paused_; }
  // The app went to the background or came back: components hear OnApplicationPause, and
  // game time stands still while paused.
  void SetPaused(bool paused);

  size_t ObjectCount() const { return objects_.size(); }
  // Whether any object holds time (GameObject::HoldTime), kept as a count of the holding ones.
  bool AnyTimeHeld() const { return timeHolds_ > 0; }
  // Lists an object whose tweens need stepping (called when a tween is added).
  void AddTweenHost(GameObject* object);

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* component) { components_.push_back(component); }
  void UpdateComponents();
  void RunScheduledWork();
  void RunTweens();
  void DestroyPending();
  void ApplySceneLoad();
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);
  void CountTimeHold(bool held) { timeHolds_ += held ? 1 : -1; }

  FrameClock clock_;
  Input input_;
  InputScript inputScript_;
  MainThreadQueue mainThread_;
  Camera camera_;
  Renderer* renderer_ = nullptr;
  int timeHolds_ = 0;  // declared before the objects, which give theirs back as they go
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<GameObject*> tweenHosts_;
  bool destroyPending_ = false;
  std::string sceneName_;
  std::function<void(Engine&)> pendingScene_;
  std::string pendingSceneName_;
  bool quitRequested_ = false;
  bool paused_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace Lumora
