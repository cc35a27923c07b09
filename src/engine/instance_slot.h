#pragma once
// The class-wide pointer a component sets to itself when it is created (the `instance` and
// `GetInstance()` lookups): only the object it names may clear it, so a second copy going away
// never leaves the first unreachable.

namespace Lumora {

template <class Slot, class Self>
void ForgetInstance(Slot*& slot, const Self* self) {
  if (slot == self) slot = nullptr;
}

}  // namespace Lumora
