/*
 * Asks which word fits a clue and pays for a right first answer. Make draws the riddle and builds
 * one button per choice; a button or its number key leads to Choose, which accepts a single
 * answer, uses up the day's riddle and pays. A choice's index is the same in riddle->choices and
 * choiceButtons, and Choose relies on that.
 */
#include "rewards/gifts/riddle_quiz.h"

#include <string>

#include "content/word_definitions.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/seeded_random.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/gifts/gift_config.h"
#include "storage/cutils_prefs.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/focus_ring.h"
#include "ui/palette.h"
#include "ui/stacked_dialog.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr Vec2 kCard{420, 520};
constexpr Vec2 kChoiceSize{175, 60};

// Finds the coloured part of a button by its child's name, the button's own name plus "Face".
// Returns null when there is none, and the caller then skips the colouring.
Image* Face(GameObject* button) {
  GameObject* face = button ? button->FindChild(button->name + "Face") : nullptr;
  return face ? face->GetComponent<Image>() : nullptr;
}

}  // namespace

bool RiddleQuiz::AvailableToday() {
  return CUtils::IsActionAvailable(kAction, GiftConfig::Config.riddlePeriodSeconds, true);
}

RiddleQuiz* RiddleQuiz::Open(DialogController& dialogs) { return StackedDialog::Open<RiddleQuiz>(dialogs, Make); }

Dialog* RiddleQuiz::Make(GameObject* parent) {
  const StackedDialog::Parts<RiddleQuiz> parts =
      StackedDialog::Make<RiddleQuiz>(parent, "RiddleQuizDialog", kCard, "Riddle");
  RiddleQuiz* self = parts.dialog;
  GameObject* card = parts.card;
  // Drawn once per dialog and possibly empty, which is why the clue and the choices below are
  // guarded.
  self->riddle = Riddle::Make(WordDefinitions::Shared(), SeededRandom::Shared(), GiftConfig::Config.riddleChoices);
  const int rubies = GiftConfig::Config.riddleRubies;
  DialogLook::MakeMessage(card, "Question", "Which word means...", {0, 150}, 20);
  DialogLook::MakeParagraph(card, "Clue", self->riddle ? self->riddle->clue : "", {0, 92}, 20);
  self->verdict =
      DialogLook::MakeMessage(card, "Verdict", "Right answer: " + std::to_string(rubies) + " rubies", {0, -200}, 19);
  if (!self->riddle) {
    self->verdict->text = "No riddle today. Come back later!";
    return self;
  }
  for (size_t i = 0; i < self->riddle->choices.size(); ++i) {
    // Lays out two columns and two rows: choice 0 at (-95, -30), choice 3 at (95, -110). There is
    // room for four; a fifth would land on choice 2.
    const float x = (i % 2 == 0) ? -95.f : 95.f;
    const float y = (i < 2) ? -30.f : -110.f;
    const int index = static_cast<int>(i);
    GameObject* choice = DialogLook::MakeButton(
        card, kChoicePrefix + std::to_string(i), self->riddle->choices[i], {x, y}, Palette::kPreviewDefault,
        [self, index] { self->Choose(index); }, kChoiceSize);
    // Its number key picks it too; the number sits small at its left end.
    choice->AddComponent<NumberKey>()->number = index + 1;
    UiBuilder::MakeLabel(choice, "Number", std::to_string(index + 1), {-kChoiceSize.x / 2 + 16, 1}, {20, 20}, 14,
                         Palette::kWhite.WithAlpha(0.7f));
    self->choiceButtons.push_back(choice);
  }
  return self;
}

void RiddleQuiz::Choose(int index) {
  // The first answer is final. This also stops number keys and direct calls, whatever the state of
  // the buttons.
  if (answered || !riddle) return;
  answered = true;
  PlayButton();
  // Answering uses up the day's riddle, right or wrong; opening the dialog and closing it
  // unanswered does not.
  CUtils::SetActionTime(kAction);
  const bool right = index == riddle->answer;
  for (GameObject* button : choiceButtons)
    if (auto* b = button->GetComponent<Button>()) b->interactable = false;
  // Coloured a frame later, once the buttons have settled back from the press.
  Timer::Schedule(this, 0, [this, index] {
    // The order matters: the pick is marked wrong first and the answer right second, so a correct
    // pick, being the same button, ends in the answer colour.
    if (Image* face = Face(choiceButtons[static_cast<size_t>(index)])) face->color = Palette::kPreviewWrong;
    if (Image* face = Face(choiceButtons[static_cast<size_t>(riddle->answer)])) face->color = Palette::kPreviewAnswer;
  });
  if (!right) {
    verdict->text = "Not this time. It was " + riddle->choices[static_cast<size_t>(riddle->answer)] + ".";
    return;
  }
  // Set only for a right answer and used for both the text and the payment, so the two always
  // agree.
  paid = GiftConfig::Config.riddleRubies;
  verdict->text = "Correct! +" + std::to_string(paid) + " rubies";
  CoinFlyController::Pay(choiceButtons[static_cast<size_t>(index)], paid);
}

}  // namespace Lumora
