/*
 * Plays named states on a timer. Triggers, direct plays and the end of a state all switch through
 * Enter, while Update moves the time on, runs the events it passed, reports progress and then
 * follows the state's next one.
 */
#include "platform/animator.h"

#include "platform/engine.h"

namespace Lumora {

void Animator::AddState(State state) {
  if (current_.empty()) current_ = state.name;  // the first state is the default one
  states_.push_back(std::move(state));
}

const Animator::State* Animator::Find(const std::string& name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::SetTrigger(const std::string& trigger) {
  for (const Transition& t : transitions_) {
    // An empty from matches whatever state is current; the first match in list order wins.
    if (t.trigger == trigger && (t.from.empty() || t.from == current_)) {
      Enter(t.to, 0);
      return true;
    }
  }
  return false;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  const State* s = Find(state);
  Enter(state, s ? s->length * normalizedTime : 0);
}

const std::string& Animator::CurrentState(int) const { return current_; }

float Animator::NormalizedTime() const {
  const State* s = Find(current_);
  return s && s->length > 0 ? stateTime_ / s->length : 0.f;
}

void Animator::Enter(const std::string& state, float time) {
  current_ = state;
  stateTime_ = time;
  for (const Event& e : events_)
    if (e.state == current_ && e.time <= 0 && time <= 0 && e.run) e.run();
}

void Animator::Update() {
  const float before = stateTime_;
  stateTime_ += engine().clock().deltaTime();
  // A copy, because an event may call Play or SetTrigger and change current_ while the loop is
  // still comparing.
  const std::string state = current_;
  for (const Event& e : events_)
    if (e.state == state && e.time > before && e.time <= stateTime_ && e.run) e.run();
  if (current_ != state) return;  // an event moved the machine on
  const State* s = Find(current_);
  if (onAnimate) onAnimate(current_, NormalizedTime() > 1.f ? 1.f : NormalizedTime());
  // The overshoot carries over: a length of 0.5 passed at 0.6 starts the next state at about 0.1.
  if (s && s->length > 0 && stateTime_ >= s->length && !s->next.empty()) Enter(s->next, stateTime_ - s->length);
}

}  // namespace Lumora
