#include "board/level/mono_utils.h"

namespace Lumora {

MonoUtils* MonoUtils::instance = nullptr;

void MonoUtils::Awake() { instance = this; }

void MonoUtils::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace Lumora
