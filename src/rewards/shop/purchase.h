#pragma once
// Every purchase: the rubies are taken and the item handed over in one commit of the store,
// so a kill at any moment leaves both or neither. One purchase a frame: a second press that
// lands in the same frame (a double tap, two buttons at once) buys nothing.
#include <functional>

namespace Lumora::Purchase {

enum class Result {
  Bought,
  NotEnoughRubies,  // nothing taken, nothing delivered
  AlreadyBuying,    // a purchase was made this frame already
};

// Takes `price` rubies through the currency and runs `deliver` (the item's own writes, and the
// counts of the statistics) in the same store batch.
Result Buy(int price, const std::function<void()>& deliver);

// Forgets the frame of the last purchase: a new run (a forked test game) starts with none.
void Reset();

}  // namespace Lumora::Purchase
