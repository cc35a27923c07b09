#pragma once
// The reward panel of the lucky wheel, daily rewards and riddle quiz: the reward's image and
// amount, and the rubies that fly from the image into the balance.
#include <string>

#include "engine/component.h"

namespace Lumora {

class GameObject;
class TextLabel;

class WinAnimationController : public Component {
 public:
  static constexpr float RUBY_FLY_DELAY = 0.5f;  // seconds after the panel asks

  GameObject* ItemImage = nullptr;  // where the rubies start
  TextLabel* AmountText = nullptr;

  // After RUBY_FLY_DELAY, flies `count` rubies from the image to the balance. They are owed
  // from this call on, even if the panel closes before they leave.
  void ShowRubyFly(int count);
  // The same for rubies journalled as owed already (CoinFlyController::FlyPromised).
  void ShowPromisedRubyFly(int count);
  // Replaces the image's picture with another object's (its Image colour, shape and paint).
  void SetImageSprite(const GameObject& sprite);
  void SetAmountText(const std::string& text);
};

}  // namespace Lumora
