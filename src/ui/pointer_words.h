#pragma once
// The word for pressing something on screen, as this player does it: "tap" where a finger
// touches the screen (a touch browser), "click" with a mouse. Texts that tell the player to
// press something take it from here.
#include <string>

namespace Lumora::PointerWords {

std::string Press();         // "tap" or "click"
std::string PressCapital();  // "Tap" or "Click"

}  // namespace Lumora::PointerWords
