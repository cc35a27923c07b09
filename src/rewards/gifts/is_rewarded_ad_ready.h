#pragma once
// Marks a video offer as waiting until a video can be shown: the "loading" object shows and
// the button takes no clicks; the first time a video is there, both flip, for good.
#include "engine/component.h"

namespace Lumora {

class Button;
class GameObject;

class IsRewardedAdReady : public Component {
 public:
  GameObject* LoadingAdObject = nullptr;
  Button* button = nullptr;

  bool Waiting() const { return waiting_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool waiting_ = true;
};

}  // namespace Lumora
