#pragma once
// The scene-wide event hub: each screen says when it has been entered. Nothing in the game
// listens yet; it is where screen-wide reactions hang.
#include <string>

#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class JobWorker : public Component {
 public:
  static JobWorker* instance;
  Action<const std::string&> onEnterScene;  // the scene's name

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Lumora
