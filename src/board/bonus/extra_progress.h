#pragma once
// A progress bar of bonus words: its width is current / target of its full width, held
// between empty and full.
#include "engine/component.h"

namespace Lumora {

class GameObject;

class ExtraProgress : public Component {
 public:
  float target = 0;
  GameObject* rt = nullptr;  // the bar (its own object unless set)
  float maxWidth = 0;        // the bar's full width, taken when the component is created

  float current() const { return _current; }
  // Stores the value and redraws the bar.
  void current(float value);
  // With a target of 0 the bar is left as it is.
  void UpdateUI();

 protected:
  void Awake() override;

 private:
  float _current = 0;
};

}  // namespace Lumora
