#pragma once
// How many levels each sub-world has.

namespace Lumora::Utils {

// Levels of a sub-world (world 0-9, sub-world 0-4); throws std::out_of_range otherwise.
int GetNumLevels(int world, int subWorld);

}  // namespace Lumora::Utils
