#pragma once
// The riddle quiz: a word's meaning and four words to choose from; the right one pays the
// configured rubies, once. The home screen offers one a day; a notice's "Start" opens one.
#include <optional>
#include <vector>

#include "content/riddle.h"
#include "ui/dialog.h"

namespace Lumora {

class DialogController;
class GameObject;
class TextLabel;

class RiddleQuiz : public Dialog {
 public:
  // Its action time ("riddle_quiz_time"): the home screen's daily quiz.
  static constexpr const char* kAction = "riddle_quiz";
  static constexpr const char* kChoicePrefix = "Choice";

  static RiddleQuiz* Open(DialogController& dialogs);
  static Dialog* Make(GameObject* parent);
  static bool AvailableToday();

  // A choice's button: the first answer counts, the others are ignored.
  void Choose(int index);

  std::optional<Riddle> riddle;
  std::vector<GameObject*> choiceButtons;
  TextLabel* verdict = nullptr;
  bool answered = false;
  int paid = 0;
};

}  // namespace Lumora
