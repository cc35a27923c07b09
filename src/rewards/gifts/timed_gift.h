#pragma once
// The three-hour gift: a button with a countdown under it; when the countdown reaches zero
// the gift can be opened for a few rubies, and the next one starts counting.
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class ClockText;
class GameObject;
class TextLabel;

class TimedGift : public Component {
 public:
  // Its action time ("three_hour_gift_time").
  static constexpr const char* kAction = "three_hour_gift";
  static constexpr const char* kButtonName = "TimedGiftButton";
  static constexpr const char* kReadyText = "OPEN!";

  // The gift button at `centre` on `parent`, with its countdown label beneath.
  static TimedGift* Create(GameObject* parent, Vec2 centre);

  static bool Ready();
  // Opens the gift when it is ready: the rubies fly to the balance; false when not ready.
  bool Claim();

  GameObject* button = nullptr;
  TextLabel* label = nullptr;
  ClockText* clock = nullptr;

 protected:
  void Start() override;

 private:
  void StartCountdown();
};

}  // namespace Lumora
