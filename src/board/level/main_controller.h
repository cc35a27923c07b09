#pragma once
// The game screen's controller as the board sees it: told once the level is solved.
#include "engine/component.h"

namespace Lumora {

class MainController : public Component {
 public:
  // The controller of the game screen now showing; null when there is none.
  static MainController* instance;

  ~MainController() override;

  // Every row of the board is found. The board may signal this more than once (a hint
  // after the last word); the controller reacts only to the first.
  virtual void OnComplete() = 0;

 protected:
  MainController();
};

}  // namespace Lumora
