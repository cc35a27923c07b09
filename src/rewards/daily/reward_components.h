#pragma once
// One day's cell of the daily-rewards table, and the two motions today's cell shows.
#include "engine/component.h"

namespace Lumora {

class Button;
class GameObject;
class Image;
class TextLabel;

// A glow that turns slowly behind today's reward.
class GlowSpinner : public Component {
 public:
  static constexpr float DEGREES_PER_SECOND = 40;

 protected:
  void Update() override;
};

// A small rocking of today's cell, a beat every couple of seconds, asking to be tapped.
class CellShaker : public Component {
 public:
  static constexpr float PERIOD = 2.f;
  static constexpr float ROCK_SECONDS = 0.4f;
  static constexpr float DEGREES = 6;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  float t_ = 0;
};

class RewardComponents : public Component {
 public:
  TextLabel* DayNumber = nullptr;
  GameObject* RewardImage = nullptr;
  TextLabel* RewardText = nullptr;
  Image* RewardBGImage = nullptr;
  GameObject* TodaysRewardGlowBorder = nullptr;
  Image* ButtomBG = nullptr;
  GlowSpinner* GlowRotate = nullptr;
  CellShaker* ShakeAnimator = nullptr;
  Button* button = nullptr;
};

}  // namespace Lumora
