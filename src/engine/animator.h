#pragma once
// A small animation state machine: named states with a length and a next state,
// triggers that move between them, timed events, and a per-frame hook that lets the
// owner draw each state's motion. The first state added is the default one: the machine
// goes back to it whenever its object is activated again, and every state entered draws
// its first pose at once (not a frame later).
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace Lumora {

class Animator : public Component {
 public:
  struct State {
    std::string name;
    float length = 0;  // seconds; 0 = stays until something moves it
    std::string next;  // state entered when the length runs out ("" = stay)
  };
  struct Transition {
    std::string trigger;
    std::string from;  // "" = from any state
    std::string to;
  };
  struct Event {
    std::string state;
    float time;
    std::function<void()> run;
  };

  void AddState(State state);
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
  void AddEvent(Event event) { events_.push_back(std::move(event)); }

  // Moves along the first transition for the trigger from the current state; false if none.
  bool SetTrigger(const std::string& trigger);
  // Enters a state (again) from `normalizedTime` of its length.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  const std::string& CurrentState(int layer = 0) const;
  // The state the machine starts in and returns to on reactivation ("" before any state).
  const std::string& DefaultState() const;
  // Length in seconds of a named state (0 for an unknown one or one without a length).
  float StateLength(const std::string& state) const;
  bool IsInState(const std::string& state, int layer = 0) const { return CurrentState(layer) == state; }
  float StateTime() const { return stateTime_; }
  // 0..1 through the current state (0 for states without a length).
  float NormalizedTime() const;

  // Called every frame after time advanced, and at once on entering a state:
  // (state, normalized time).
  std::function<void(const std::string&, float)> onAnimate;
  // Counts real time instead of game time, so a pause menu can animate while the game is
  // stopped by the time scale.
  bool useUnscaledTime = false;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const State* Find(const std::string& name) const;
  void Enter(const std::string& state, float time);
  // Draws the current state's pose through onAnimate; false when the hook moved the machine on.
  bool ApplyPose();
  // Fires the current state's events in [from, to] (from exclusive unless `inclusive`);
  // false when one of them moved the machine on.
  bool FireEvents(float from, float to, bool inclusive);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Event> events_;
  std::string current_;
  float stateTime_ = 0;
  unsigned entries_ = 0;  // bumped on every Enter, so a restart of the same state is seen
};

}  // namespace Lumora
