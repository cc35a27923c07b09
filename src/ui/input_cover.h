#pragma once
// A full-screen cover over everything, dialogs included (a video ad's spot). While one is up,
// only the widgets under it take the pointer and the back key goes to it alone: the dialog
// stack and the screen beneath hear nothing until it is lowered.
namespace Lumora {

class GameObject;

class InputCover {
 public:
  // `cover` takes the input; a second cover replaces the first.
  static void Raise(GameObject* cover);
  // Gives the input back, when `cover` is the one up (a stale lower does nothing).
  static void Lower(const GameObject* cover);
  static bool IsUp() { return cover_ != nullptr; }
  static GameObject* Current() { return cover_; }
  // Whether the input of frame `frame` belongs to a cover: one is up, or one was lowered
  // during that frame (by that very key or click, say), so nothing beneath hears it too.
  static bool HoldsInput(long frame) { return IsUp() || loweredFrame_ == frame; }
  // Whether `object` may take the pointer of a frame a cover holds: it is the cover or lies
  // under it. In the frame a cover went, nothing may.
  static bool Allows(const GameObject& object);
  // None up and none lowered, as a new process starts (its frames count from 0 again).
  static void Reset() {
    cover_ = nullptr;
    loweredFrame_ = -1;
  }

 private:
  static inline GameObject* cover_ = nullptr;
  static inline long loweredFrame_ = -1;
};

}  // namespace Lumora
