#pragma once
// How a pill button answers the pointer: a shade lighter while the mouse is over it, pushed
// down into its shadow and a shade deeper while pressed, back as it was when left alone.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class Image;

class ButtonFeel : public Component {
 public:
  static constexpr float kPressDrop = 3;                           // local units the face sinks
  static constexpr float kHoverLift = 0.12f, kPressShade = 0.12f;  // towards white, towards black
  GameObject* face = nullptr;   // moves and changes shade; its children (label, icon) go with it
  GameObject* label = nullptr;  // moves with the face

 protected:
  void Update() override;

 private:
  enum class Look { Rest, Hover, Pressed };
  void Apply(Look look);
  Look look_ = Look::Rest;
  Color restColor_;
  float faceRestY_ = 0, labelRestY_ = 0;
};

}  // namespace Lumora
