#pragma once
// What a notice's offer opens: the claim panel's Spin opens the lucky wheel, its Start the
// riddle quiz, on the screen showing.

namespace Lumora::RewardEntryPoints {
void Install();
}  // namespace Lumora::RewardEntryPoints
