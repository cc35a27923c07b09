#pragma once
// Asks the player for a rating, once the game is not rated yet: through the in-app review
// while none has succeeded, else with the game's own rate dialog unless the player asked not
// to be asked again. Put it on a screen and call Show (from a button, say).
#include "engine/component.h"

namespace Lumora {

class ShowRateDialog : public Component {
 public:
  static constexpr float kDelaySeconds = 0.3f;
  void Show();

 private:
  void AskNow();
};

}  // namespace Lumora
