#pragma once
// Constants shared across the game's features.

namespace Lumora {

struct CommonConst {
  // The game keeps its important records encrypted; which store a key uses is set per
  // key in the catalogue, not switched by this flag.
  static constexpr bool ENCRYPTION_PREFS = true;
  // Levels in the named worlds 0-5: 12 + 29 x 18.
  static constexpr int TOTAL_LEVELS = 534;
};

}  // namespace Lumora
