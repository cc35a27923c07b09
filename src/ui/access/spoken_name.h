#pragma once
// What a screen reader calls a control whose caption does not say what it does (an icon, a
// badge, a board row): set on the control's object, it names it in the controls' mirror and
// when the keyboard's ring reaches it.
#include <functional>
#include <string>

#include "engine/component.h"

namespace Lumora {

class SpokenName : public Component {
 public:
  // Asked each time: a row's name changes as it is found.
  std::function<std::string()> name;
  // A slider's value in words (an age), said in place of how far along it stands; asked each time.
  std::function<std::string()> value;

  // Names `object` with a fixed text.
  static void Set(GameObject& object, std::string text);
};

}  // namespace Lumora
