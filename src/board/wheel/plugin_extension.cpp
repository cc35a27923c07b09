/*
 * The two Shuffle overloads differ only in the generator they build; ShuffleWith then reorders the
 * list in place with it.
 */
#include "board/wheel/plugin_extension.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Lumora {

void PluginExtension::Shuffle(std::vector<int>& list, int seed) {
  // Sign-extend so negative seeds stay distinct from their unsigned look-alikes.
  SeededRandom random(static_cast<uint64_t>(static_cast<int64_t>(seed)));
  ShuffleWith(list, random);
}

void PluginExtension::Shuffle(std::vector<int>& list) {
  SeededRandom random = SeededRandom::FromClock();
  ShuffleWith(list, random);
}

void PluginExtension::ShuffleWith(std::vector<int>& list, SeededRandom& random) {
  // A list of zero or one element is left alone without a draw. j can equal m - 1, so an element
  // may stay where it is.
  for (std::size_t m = list.size(); m > 1;) {
    const std::size_t j = random.Below(static_cast<uint32_t>(m));
    --m;
    std::swap(list[j], list[m]);
  }
}

}  // namespace Lumora
