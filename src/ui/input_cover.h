#pragma once
// A full-screen cover over everything, dialogs included (a video ad's spot). While one is up,
// only the widgets under it take the pointer and the back key goes to it alone: the dialog
// stack and the screen beneath hear nothing until it is lowered.
namespace Lumora {

class GameObject;

class InputCover {
 public:
  // `cover` takes the input; a second cover replaces the first.
  static void Raise(const GameObject* cover);
  // Gives the input back, when `cover` is the one up (a stale lower does nothing).
  static void Lower(const GameObject* cover);
  static bool IsUp() { return cover_ != nullptr; }
  // With a cover up: whether `object` is the cover or lies under it. Without one: true.
  static bool Allows(const GameObject& object);

 private:
  static inline const GameObject* cover_ = nullptr;
};

}  // namespace Lumora
