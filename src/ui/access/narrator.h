#pragma once
// Where the game says what happens: every spoken description goes through here to the run's
// voice (the service context's speech), when the player has speech on or the run asks for it.
#include <string>
#include <string_view>

namespace Lumora::Narrator {

enum class Urgency {
  Queue,      // said after what is being said
  Interrupt,  // cuts short what is being said (it is already out of date)
};

void Say(std::string_view text, Urgency urgency = Urgency::Queue);
// Speech is on: the player's setting, or forced on for this run (--speak; a browser's live
// region, which only a screen reader reads aloud).
bool IsOn();
void SetForcedOn(bool on);
// What was said last (repeated on request).
const std::string& LastSaid();

}  // namespace Lumora::Narrator
