/*
 * Factories for the dialogs that screens share. Each one makes a switched-off object with its
 * dialog class, fills it through DialogLook and wires the buttons to the dialog's own methods.
 * InstallCommon puts four of them in the controller's slots; Pause instead returns a template
 * bound to the actions a screen passes in.
 */
#include "ui/dialog_templates.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "ui/dialog_look.h"
#include "ui/ok_dialog.h"
#include "ui/palette.h"
#include "ui/pause_dialog.h"
#include "ui/toggle.h"
#include "ui/yes_no_dialog.h"

namespace Lumora::DialogTemplates {
namespace {
using namespace DialogLook;

// The object is switched off before anything is put on it, so a half-built dialog is not seen;
// showing it is left to the controller.
template <class T>
T* NewDialog(GameObject* parent, const char* name) {
  GameObject* root = parent->engine().CreateObject(name, parent);
  root->SetActive(false);
  return root->AddComponent<T>();
}

constexpr Vec2 kQuestionCard{380, 260};

// Shared by YesNo and QuitGame, which differ here only in class and words. Two 150-wide buttons at
// -90 and 90 leave a gap of 30 between them and 25 to the card's sides.
void MakeYesNoContent(YesNoDialog& dialog, const std::string& title, const std::string& text) {
  GameObject* card = MakeWindow(&dialog.gameObject(), dialog, kQuestionCard, title);
  dialog.message = MakeParagraph(card, "Message", text, {0, 16});
  MakeButton(card, kNoButton, "NO", {-90, -78}, Palette::kGlow, [&dialog] { dialog.OnNoClick(); }, {150, 58});
  MakeButton(card, kYesButton, "YES", {90, -78}, Palette::kOrange, [&dialog] { dialog.OnYesClick(); }, {150, 58});
}
}  // namespace

Dialog* YesNo(GameObject* parent) {
  auto* dialog = NewDialog<YesNoDialog>(parent, "YesNoDialog");
  // The title and message start blank but exist already, so their texts can be set later through
  // the dialog's fields.
  MakeYesNoContent(*dialog, "", "");
  return dialog;
}

Dialog* QuitGame(GameObject* parent) {
  auto* dialog = NewDialog<QuitGameDialog>(parent, "QuitGameDialog");
  MakeYesNoContent(*dialog, "Leaving?", "Your journey waits for you.");
  return dialog;
}

Dialog* Ok(GameObject* parent) {
  auto* dialog = NewDialog<OkDialog>(parent, "OkDialog");
  GameObject* card = MakeWindow(&dialog->gameObject(), *dialog, kQuestionCard, "");
  dialog->message = MakeParagraph(card, "Message", "", {0, 16});
  MakeButton(card, kOkButton, "OK", {0, -78}, Palette::kOrange, [dialog] { dialog->OnOkClick(); });
  return dialog;
}

Dialog* HowtoPlay(GameObject* parent) {
  auto* dialog = NewDialog<Dialog>(parent, "HowtoPlayDialog");
  constexpr Vec2 kCard{400, 420};
  GameObject* card = MakeWindow(&dialog->gameObject(), *dialog, kCard, "How to play");
  // A mouse drags, and so does a finger: the words fit both.
  const char* steps[] = {"Drag across the letters",
                         "of the wheel to spell a word.",
                         "Every word of the board fills a row;",
                         "other real words count as bonus words.",
                         "Fill every row to finish the level.",
                         "Stuck? Shuffle the wheel."};
  float y = 100;
  for (const char* line : steps) {
    MakeMessage(card, "Step", line, {0, y}, 19);
    y -= 32;
  }
  MakeButton(card, kGotItButton, "GOT IT", {0, -150}, Palette::kOrange, [dialog] {
    dialog->PlayButton();
    dialog->Close();
  });
  return dialog;
}

// The returned template keeps its own copy of the actions, so it can build a dialog long after
// this call, and more than once.
DialogController::Template Pause(PauseActions actions) {
  return [actions](GameObject* parent) -> Dialog* {
    auto* dialog = NewDialog<PauseDialog>(parent, "PauseDialog");
    dialog->loadHome = actions.loadHome;
    dialog->loadMenu = actions.loadMenu;
    const bool withSound = static_cast<bool>(actions.soundIsOn);
    const float soundRow = withSound ? 64.f : 0.f;
    // The sound row adds 64 to the height. With it the card is 474 high and the buttons sit at
    // 108, 34, -40 and -114, with the switch at -180. Without it the card is 410 high and they sit
    // at 76, 2, -72 and -146.
    const Vec2 card{340, 410 + soundRow};
    GameObject* face = MakeWindow(&dialog->gameObject(), *dialog, card, "Paused");
    MakeCloseButton(face, *dialog, card);
    constexpr Vec2 kWide{240, 58};
    float y = card.y / 2 - 129;
    // Each call moves y down by 74, so the order of the calls is the order on the card.
    auto row = [&](const char* name, const char* text, Color color, std::function<void()> onClick) {
      MakeButton(face, name, text, {0, y}, color, std::move(onClick), kWide);
      y -= 74;
    };
    row(kContinueButton, "CONTINUE", Palette::kOrange, [dialog] { dialog->OnContinueClick(); });
    row(kHowToPlayButton, "HOW TO PLAY", Palette::kGlow, [dialog] { dialog->OnHowToPlayClick(); });
    row(kMenuButton, "LEVELS", Palette::kGlow, [dialog] { dialog->OnMenuClick(); });
    row(kHomeButton, "HOME", Palette::kGlow, [dialog] { dialog->OnHomeClick(); });
    if (withSound) {
      TextLabel* label = MakeMessage(face, "SoundLabel", "Sound", {-50, y + 8}, 22);
      label->bold = true;
      // The switch takes its starting position once, when the dialog is built.
      Toggle::Create(face, kSoundToggle, {70, y + 8}, actions.soundIsOn(), actions.setSound);
    }
    return dialog;
  };
}

// Slots are indexed by the DialogType value, so HowtoPlay lands in slot 9. The four named slots
// are overwritten; the others, Pause among them, stay as they were.
void InstallCommon(DialogController& controller) {
  auto slot = [&controller](DialogType type) -> DialogController::Template& {
    return controller.baseDialogs[static_cast<size_t>(type)];
  };
  slot(DialogType::YesNo) = YesNo;
  slot(DialogType::Ok) = Ok;
  slot(DialogType::QuitGame) = QuitGame;
  slot(DialogType::HowtoPlay) = HowtoPlay;
}

}  // namespace Lumora::DialogTemplates
