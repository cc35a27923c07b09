#pragma once
// Where the keyboard's ring stands, told in words: a player who cannot see it hears the control
// it reached ("Claim, button"), and a switch's new state when it is pressed.
#include <string>

namespace Lumora {

class GameObject;

namespace SpokenFocus {
// "Claim, button", "Sound, switch, on", "Age, slider, 40 percent".
std::string Describe(const GameObject& control);
// From now on, every move of the ring is said, and a ringed slider's new value (once per run;
// again changes nothing).
void Install();
// Says how `control` now stands (a switch just flipped), when speech is on.
void SayState(const GameObject& control);
}  // namespace SpokenFocus

}  // namespace Lumora
