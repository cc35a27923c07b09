#pragma once
// Small motions the screens share: a gentle breathing for what invites a tap, a shake for
// what refuses one, a pop-in for what arrives.
namespace Lumora {

class GameObject;

namespace Motion {
// Scales softly up and down a few times after the screen opens, then rests at full size.
void Breathe(GameObject& object, float amount = 0.04f, float period = 1.6f);
// A short horizontal shake around where the object stands.
void Shake(GameObject& object);
// Grows from `fromScale` to full size with a slight overshoot, after `delay` seconds.
void PopIn(GameObject& object, float delay = 0, float fromScale = 0.6f);
// Drifts down `distance` units, turning as it goes, after `delay` seconds (confetti), then rests.
void Fall(GameObject& object, float delay, float distance);
}  // namespace Motion

}  // namespace Lumora
