#pragma once
// The wheel's looks: the letter template (a plain label over a highlight circle, with a
// rich label child that shows while the letter is selected) and the disc behind the letters.
#include "engine/math_types.h"
#include "ui/palette.h"

namespace Lumora {

class GameObject;

struct WheelLook {
  // In the centre point's local units (the letters sit on a circle of radius 100).
  static constexpr float LETTER_BOX = 72.f;
  static constexpr float DISC_DIAMETER = 270.f;
  static constexpr float RICH_FONT_SIZE = 48.f;
  // The colours are the look's (Themes::Current()).
  static constexpr float DISC_RIM_WIDTH = 4.f;
  // Where the wheel's centre point sits on the 480×800 canvas; the letters are at world
  // z = 90, where the pointer is.
  static constexpr Vec3 CENTRE{240, 170, 90};
  // 100 local units of wheel radius are 1.3 world units: 1.3 / 100 / (10 / 800).
  static constexpr float SCALE = 1.04f;
};

class WheelTemplates {
 public:
  // The wheel letter template (what MonoUtils::NewLetterObjectDrevak builds).
  static GameObject* NewLetter(GameObject* parent);
  // The disc behind the letters; create it under the centre point before the letters so
  // it draws beneath them.
  static GameObject* CreateDisc(GameObject* centerPoint);
  // Selected letters sit on a warm circle with a white letter.
  static void SetLetterHighlighted(GameObject& letter, bool highlighted);
  static bool IsLetterHighlighted(const GameObject& letter);
  // The rich label child of a wheel letter (null if the letter has none).
  static class TextLabel* RichLabelOf(const GameObject& letter);
};

}  // namespace Lumora
