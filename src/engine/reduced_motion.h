#pragma once
// Less motion, for players whom movement on screen makes unwell: while it is on, tweens and
// animator poses show their end at once, and the game's own moving decorations stand still.
// What counts as done (a tween's completion, an animator state's end) keeps its time, so the
// game plays the same, only without the movement.
namespace Lumora::ReducedMotion {
bool IsOn();
void Set(bool on);
}  // namespace Lumora::ReducedMotion
