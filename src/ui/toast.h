#pragma once
// A short message that rises at the foot of the screen, stays a moment and fades away.
// A new message replaces the one showing.
#include <string>

#include "engine/component.h"

namespace Lumora {

class TextLabel;

class Toast : public Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kDefaultSeconds = 2.f;

  // A hidden toast under `parent` (a canvas or a dialog layer).
  static Toast* Create(GameObject* parent);
  void Show(const std::string& text, float seconds = kDefaultSeconds);
  bool IsShowing() const;
  const std::string& Text() const;

 private:
  TextLabel* label_ = nullptr;
  GameObject* pill_ = nullptr;
  GameObject* box_ = nullptr;
  unsigned shown_ = 0;  // which Show the pending hide belongs to
};

}  // namespace Lumora
