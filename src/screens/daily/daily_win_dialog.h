#pragma once
// The daily puzzle's win card: the day solved, the rubies it pays (they fly from the card
// into the balance as it shows) and the streak with the best one. Closing it, by its
// button, Enter, Space or the back key, goes home.
#include <cstdint>

#include "rewards/daily_puzzle/daily_puzzle.h"
#include "ui/dialog.h"

namespace Lumora {

class GameObject;
class TextLabel;

class DailyWinDialog : public Dialog {
 public:
  static constexpr const char* kTitleText = "Daily puzzle solved!";
  static constexpr const char* kDoneButtonName = "DoneButton";

  // The template of the game screen's Win slot in its daily mode.
  static Dialog* Make(GameObject* parent);
  // Writes the card for the day just won (before it shows).
  void Fill(std::int64_t day, const DailyPuzzle::Win& win);
  void Show() override;
  void OnDoneClick();

  TextLabel* date = nullptr;
  TextLabel* rubies = nullptr;
  TextLabel* streak = nullptr;
  TextLabel* best = nullptr;
  GameObject* ruby = nullptr;  // the rubies fly from here

 protected:
  void Update() override;
};

}  // namespace Lumora
