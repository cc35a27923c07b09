#pragma once
// The daily puzzle's month calendar: each day solved, missed or to come, today ringed, the
// streak and the best one; today's puzzle plays from its button, and a missed day of the
// last seven (or an older one opened in the shop) from its cell, free; an older one's cell
// opens the shop offering it. The arrows (and the
// Left and Right keys) turn the months the puzzles cover; Enter plays today's.
#include <cstdint>
#include <vector>

#include "ui/dialog.h"

namespace Lumora {

class DialogController;
class GameObject;
class TextLabel;

class DailyCalendarDialog : public Dialog {
 public:
  static constexpr const char* kPlayButtonName = "PlayTodayButton";
  static constexpr const char* kCellPrefix = "Day";  // "Day17" for the 17th of the month shown
  static constexpr int kWeeks = 6;

  static DailyCalendarDialog* Open(DialogController& dialogs);
  static Dialog* Make(GameObject* parent);

  // Shows the month `months` away from the one shown (within the months the puzzles cover).
  void TurnMonth(int months);
  // A cell's tap: plays the day if it may be played, else says why not.
  void ChooseDay(std::int64_t day);
  void PlayToday();
  void Show() override;

  int year = 0, month = 0;  // the month shown
  TextLabel* monthTitle = nullptr;
  TextLabel* streak = nullptr;
  TextLabel* status = nullptr;
  GameObject* playButton = nullptr;
  GameObject* grid = nullptr;

 protected:
  void Update() override;

 private:
  void FillMonth();
  void FillToday();
  std::int64_t today_ = 0;
};

}  // namespace Lumora
