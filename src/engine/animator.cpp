#include "engine/animator.h"

#include "engine/engine.h"
#include "engine/reduced_motion.h"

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
    if (t.trigger == trigger && (t.from.empty() || t.from == current_)) {
      Enter(t.to, 0);
      FireEvents(0, 0, /*inclusive=*/true);
      return true;
    }
  }
  return false;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  const State* s = Find(state);
  const float start = s ? s->length * normalizedTime : 0;
  Enter(state, start);
  if (start <= 0) FireEvents(0, 0, /*inclusive=*/true);  // a mid-state start skips what came before, as a seek does
}

const std::string& Animator::CurrentState(int) const { return current_; }

const std::string& Animator::DefaultState() const {
  static const std::string none;
  return states_.empty() ? none : states_.front().name;
}

float Animator::StateLength(const std::string& state) const {
  const State* s = Find(state);
  return s ? s->length : 0.f;
}

void Animator::OnEnable() {
  // Whatever clip was running when the object went inactive is over: a dialog hidden in
  // the middle of its "show" clip comes back ready to show again.
  if (states_.empty()) return;
  Enter(DefaultState(), 0);
  FireEvents(0, 0, /*inclusive=*/true);
}

float Animator::NormalizedTime() const {
  const State* s = Find(current_);
  return s && s->length > 0 ? stateTime_ / s->length : 0.f;
}

void Animator::Enter(const std::string& state, float time) {
  current_ = state;
  stateTime_ = time;
  ++entries_;
  ApplyPose();  // an object triggered in the frame it was built must not show its built pose
}

bool Animator::ApplyPose() {
  if (!onAnimate) return true;
  const unsigned entry = entries_;
  // With less motion a state that plays over time shows its last pose at once; it still ends on time.
  const float t = ReducedMotion::IsOn() && StateLength(current_) > 0 ? 1.f : NormalizedTime();
  onAnimate(current_, t > 1.f ? 1.f : t);
  return entries_ == entry;
}

bool Animator::FireEvents(float from, float to, bool inclusive) {
  const unsigned entry = entries_;
  const std::string state = current_;
  // Index loop: an event may add events or move the machine on.
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event& e = events_[i];
    const bool inWindow = (inclusive ? e.time >= from : e.time > from) && e.time <= to;
    if (e.state != state || !inWindow || !e.run) continue;
    auto run = e.run;  // the list may grow while it runs
    run();
    if (entries_ != entry) return false;
  }
  return true;
}

void Animator::Update() {
  const float before = stateTime_;
  const FrameClock& clock = engine().clock();
  stateTime_ += useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
  if (!FireEvents(before, stateTime_, /*inclusive=*/false)) return;
  if (!ApplyPose()) return;  // the hook moved the machine on; its choice stands
  const State* s = Find(current_);
  // The time past the end carries into the next state, and its early events are not skipped.
  if (s && s->length > 0 && stateTime_ >= s->length && !s->next.empty()) {
    const float carried = stateTime_ - s->length;
    Enter(s->next, carried);
    FireEvents(0, carried, /*inclusive=*/true);
  }
}

}  // namespace Lumora
