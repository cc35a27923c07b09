#pragma once
// An on/off switch: a track with a knob that slides to the side it stands on. A click
// flips it and says so.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class Image;

class Toggle : public Component {
 public:
  static constexpr Vec2 kSize{84, 44};
  std::function<void(bool)> onValueChanged;

  // A switch centred at `centre` under `parent`.
  static Toggle* Create(GameObject* parent, const std::string& name, Vec2 centre, bool isOn,
                        std::function<void(bool)> onValueChanged);
  bool isOn() const { return isOn_; }
  // Sets the state; tells onValueChanged only when it changed and `notify` is set.
  void SetIsOn(bool on, bool notify = true);

 private:
  void Draw();
  bool isOn_ = false;
  Image* track_ = nullptr;
  GameObject* knob_ = nullptr;
};

}  // namespace Lumora
