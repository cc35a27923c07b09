#pragma once
// An object in the scene: name, tag, active flag, parent and children, a transform
// (local position, scale, rotation about z in degrees) and, for UI, a rectangle
// (size and pivot). Objects are owned by the Engine; create and destroy them through it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/sorting_layer.h"

namespace Lumora {

class Tween;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vec2 size;                // rectangle width and height, in local units
  Vec2 pivot{0.5f, 0.5f};   // where the local origin sits on the rectangle (0,0 = lower-left)
  // The drawing layer of this object and of everything under it that sets none; unset,
  // it is the parent's (the board layer at the root). Kept across scene loads.
  std::optional<SortingLayer> sortingLayer;

  Engine& engine() const { return engine_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; with keepWorldPosition the object stays where it is on screen. A parent
  // inside this object's own subtree is refused; under a parent being destroyed, this
  // object is destroyed with it.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  // True when `other` is this object or lies anywhere beneath it.
  bool IsAncestorOf(const GameObject* other) const;
  // The first direct child of that name, or null.
  GameObject* FindChild(std::string_view childName) const;

  bool activeSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return pendingDestroy_; }

  // Time stands still for a held object and everything under it: no updates, no tweens, and
  // delayed work and sequences wait the longer, so all of it goes on where it stood once let go.
  // It stays drawn and active (a board under a pause menu).
  void HoldTime(bool held);
  bool TimeHeldInHierarchy() const;

  // Local point -> world point through every parent.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec3 WorldScale() const;      // product of the scales up the chain
  float WorldRotation() const;  // sum of the rotations up the chain
  // Lower-left corner of the rectangle in local units.
  Vec2 RectMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
  // The layer this object draws in: its own, else the nearest ancestor's, else the board.
  SortingLayer EffectiveSortingLayer() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Tweens on this object run until done, cancelled, or the object is destroyed.
  std::vector<std::unique_ptr<Tween>>& tweens() { return tweens_; }
  const std::vector<std::unique_ptr<Tween>>& tweens() const { return tweens_; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool nowActive);
  // Local -> parent space.
  Vec3 ToParent(Vec3 local) const;

  Engine& engine_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  bool activeSelf_ = true;
  bool timeHeld_ = false;
  bool pendingDestroy_ = false;
  bool persistent_ = false;  // survives scene loads
  bool hasTweens_ = false;   // listed with the engine's tween hosts
  size_t tweensToStep_ = 0;  // this frame's tweens; ones started during the pass wait a frame
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace Lumora
