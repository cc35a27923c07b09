#pragma once
// A balloon carrying a hint that drifts across the board, bobbing as it goes; a tap pops it
// and reveals one letter (WordRegion::ShowHintDrevak). Uncaught, it floats off the far side.
#include <functional>

#include "engine/component.h"

namespace Lumora {

class GameObject;

class HintBalloon : public Component {
 public:
  static constexpr const char* kName = "HintBalloon";
  static constexpr float kHeight = 560;  // canvas units: between the board and the wheel
  static constexpr float kBob = 18;      // up and down as it drifts
  static constexpr float kPopSeconds = 0.25f;

  static HintBalloon* Create(GameObject* canvas);
  // The tap: reveals one letter, once.
  void Catch();
  bool Caught() const { return caught_; }
  std::function<void()> onCaught;
  std::function<void()> onGone;  // as it is destroyed (popped, drifted off, screen left)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  float elapsed_ = 0;
  float popTime_ = 0;
  bool caught_ = false;
};

}  // namespace Lumora
