#pragma once
// The game screen's second hint button: it reveals a letter like the first, without the
// button sound of the first.
#include "engine/component.h"

namespace Lumora {

class GamePlayWatchAdForHint : public Component {
 public:
  static inline GamePlayWatchAdForHint* Instance = nullptr;

  // The one on the game screen, looked up in the scene when not known yet.
  static GamePlayWatchAdForHint* GetInstace();
  // The button's action: a hint on the board showing now.
  void AskForAd();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Lumora
