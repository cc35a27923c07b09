#pragma once
// The win card: the stars the level earned, how long it took with its hints and bonus
// words, what was won, how far through the city it brought the player, where the
// journey goes next, and Next. The end of a city (and of the journey) is announced with its
// own news line and a fanfare. Closing it, by Next, Enter, Space or the back key, travels on
// once its hide clip has played.
#include "ui/dialog.h"
#include "ui/dialog_controller.h"

namespace Lumora {

struct WinSummary;

class WinDialog : public Dialog {
 public:
  static constexpr const char* kNextButtonName = "NextButton";
  static constexpr const char* kTitleText = "Level complete!";
  static constexpr const char* kTimeFigure = "TimeFigure";
  static constexpr const char* kHintsFigure = "HintsFigure";
  static constexpr const char* kBonusFigure = "BonusFigure";
  static constexpr float kBarWidth = 280;
  static constexpr float kBarSeconds = 0.6f;
  TextLabel* detail = nullptr;

  // The template of the Win slot.
  static Dialog* Make(GameObject* parent);
  // Writes the card for the level just won (before it shows).
  void Fill(const WinSummary& summary);
  void Show() override;
  void OnNextClick();

 private:
  GameObject* card_ = nullptr;
  float progress_ = 0;
  int stars_ = 0;
  bool announces_ = false;  // a city or the journey is done
};

}  // namespace Lumora
