#pragma once
// What a notice's offer opens: the claim panel's Spin opens the lucky wheel, its Start the
// riddle quiz, on the screen showing. The quiz lives above this layer, so its opener is
// passed in by the one who installs both.
#include <functional>

namespace Lumora::RewardEntryPoints {
void Install(std::function<void()> openRiddleQuiz);
}  // namespace Lumora::RewardEntryPoints
