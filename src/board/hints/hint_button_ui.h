#pragma once
// The hint button's face: hints cost nothing, so whenever the button is enabled its price
// tag is hidden and its label says "Free".
#include "engine/component.h"

namespace Lumora {

class GameObject;
class TextLabel;

class HintButtonUI : public Component {
 public:
  static constexpr char FREE_TEXT[] = "Free";

  GameObject* ImageToSetFalse = nullptr;  // the price tag
  TextLabel* InfoText = nullptr;          // the button's label

 protected:
  void OnEnable() override;
};

}  // namespace Lumora
