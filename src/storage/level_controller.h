#pragma once
// The stored "current level" the level backgrounds are picked by.

namespace Lumora {

struct LevelController {
  // Nothing writes this key, so it reads its default, 1.
  static int GetCurrentLevel();
};

}  // namespace Lumora
