/*
 * Keeps the object tree: parent links, active state, time holds and transforms. Most questions are
 * answered by walking up the parent links, with nothing cached, so a change to a parent shows in
 * its children at once. Changes of active state go the other way, down the tree, as OnEnable and
 * OnDisable hooks.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/tween.h"

namespace Lumora {

GameObject::GameObject(Engine& engine, std::string objectName) : name(std::move(objectName)), engine_(engine) {}
GameObject::~GameObject() {
  // Without this the engine's count would stay above zero after a holding object died.
  if (timeHeld_) engine_.CountTimeHold(false);
}

// An object counts as its own ancestor here, which also stops SetParent from making it its own
// parent.
bool GameObject::IsAncestorOf(const GameObject* other) const {
  for (const GameObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

// Looks at direct children only, and includes inactive ones.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  if (newParent && IsAncestorOf(newParent)) return;  // a loop in the hierarchy would never end a walk up
  // Position and active state are read before the links change, to be compared or restored
  // afterwards. Only the position can be kept; local rotation and scale stay as they are and take
  // on the new parent's.
  const Vec3 world = WorldPosition();
  const bool wasActive = ActiveInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) SetWorldPosition(world);
  const bool isActive = ActiveInHierarchy();
  if (wasActive != isActive) PropagateActive(isActive);
  // Under a parent that is going, it goes too, or it would be left holding a dead parent.
  if (parent_ && parent_->pendingDestroy_) engine_.Destroy(this);
}

// The nearest object with a layer set decides, starting with this one; Board applies when none
// has.
SortingLayer GameObject::EffectiveSortingLayer() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->sortingLayer) return *o->sortingLayer;
  return SortingLayer::Board;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::HoldTime(bool held) {
  // A repeated call must not count twice: the engine counts holding objects, not calls.
  if (timeHeld_ == held) return;
  timeHeld_ = held;
  engine_.CountTimeHold(held);
}

bool GameObject::TimeHeldInHierarchy() const {
  if (!engine_.AnyTimeHeld()) return false;  // the usual frame: nothing held, no walk up
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->timeHeld_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent the flag changes but the effective state does not, so no hook runs.
  const bool isActive = ActiveInHierarchy();
  if (wasActive != isActive) PropagateActive(isActive);
}

void GameObject::PropagateActive(bool nowActive) {
  // Hooks may add components or children, or flip the flag again: components added here
  // already heard their own OnEnable, and a flip back ends this pass (the new one has run).
  const size_t count = components_.size();
  // A copy, because hooks may reparent children while the loop runs; the parent check below skips
  // those that have left.
  const std::vector<GameObject*> children = children_;
  for (size_t i = 0; i < count; ++i) {
    if (ActiveInHierarchy() != nowActive) return;
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (nowActive) {
      if (c->enabled_) c->RunHook("OnEnable", &Component::OnEnable);
    } else {
      c->StopAllWork();  // a deactivated host's tasks and sequences never run
      if (c->enabled_) c->RunHook("OnDisable", &Component::OnDisable);
    }
  }
  for (GameObject* child : children) {
    if (ActiveInHierarchy() != nowActive) return;
    // A child switched off by itself was inactive before and stays so, hence neither it nor its
    // subtree hears anything.
    if (child->parent_ == this && child->activeSelf_) child->PropagateActive(nowActive);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and registration are set before Awake, so the hook can already use its object and
  // engine. Awake runs on an inactive object too; OnEnable does not.
  raw->object_ = this;
  components_.push_back(std::move(component));
  engine_.Register(raw);
  raw->RunHook("Awake", &Component::Awake);
  if (ActiveInHierarchy() && raw->enabled_ && !raw->destroyed_) raw->RunHook("OnEnable", &Component::OnEnable);
}

// Scales, then rotates in degrees about z, then moves. With position (10, 0), rotation 90 and
// scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 GameObject::ToParent(Vec3 p) const {
  const float rad = localRotation * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float x = p.x * localScale.x, y = p.y * localScale.y;
  return {localPosition.x + c * x - s * y, localPosition.y + s * x + c * y, localPosition.z + p.z * localScale.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const GameObject* o = this; o; o = o->parent_) p = o->ToParent(p);
  return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // The recursion reaches the root first, so the outermost transform is undone first, the reverse
  // of TransformPoint.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 d = inParent - localPosition;
  const float rad = -localRotation * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(rad), s = std::sin(rad);
  // A zero scale has flattened that axis and cannot be undone; the result is 0 instead of a
  // division by zero.
  auto safeDiv = [](float v, float scale) { return scale != 0 ? v / scale : 0.f; };
  return {safeDiv(c * d.x - s * d.y, localScale.x), safeDiv(s * d.x + c * d.y, localScale.y),
          safeDiv(d.z, localScale.z)};
}

// localPosition is in the parent's space, so the walk starts at the parent, not at this object.
Vec3 GameObject::WorldPosition() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetWorldPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Multiplies axis by axis and leaves rotation out: a child turned 90 degrees under a parent scaled
// (2, 1) still reports (2, 1).
Vec3 GameObject::WorldScale() const {
  Vec3 s{1, 1, 1};
  for (const GameObject* o = this; o; o = o->parent_)
    s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
  return s;
}

// The sum is not wrapped: 270 under 180 gives 450.
float GameObject::WorldRotation() const {
  float r = 0;
  for (const GameObject* o = this; o; o = o->parent_) r += o->localRotation;
  return r;
}

}  // namespace Lumora
